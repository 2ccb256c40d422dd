/*
 * Puts the small status and settings widgets into a running test app and checks what a user would
 * see. The fixture's Build helper makes a canvas, lets a callback add widgets under it and moves
 * the app on, so the effects of waking are in place before a test looks. Tests then drive the
 * widgets through direct calls, taps or key presses and read back text, anchors, visibility, logs
 * or opened addresses. CustomSettings::Settings() is the state shared between tests and widgets,
 * and it is written before the widget that depends on it acts.
 */
#include <gmock/gmock.h>

#include "app/kit/Controls.h"
#include "settings/CustomSettings.h"
#include "support/Near.h"
#include "support/TestApp.h"
#include "ui/widgets/ButtonOpenPrivacyPolicy.h"
#include "ui/widgets/DisplayInputCharacterCount.h"
#include "ui/widgets/OrivaleExternalLinks.h"
#include "ui/widgets/SliderDotFix.h"
#include "ui/widgets/TextClickableLinks.h"
#include "ui/widgets/ToggleElements.h"
#include "ui/widgets/UILoadingBar.h"
#include "ui/widgets/UIShowDeveloperInfo.h"

namespace {

using namespace Kiln;
using namespace Orivale::App;
using namespace Tarvanic::Orivale::UI;
using namespace TarvanicStudios::Features::ApplicationSettings;
using testing::ElementsAre;
using testing::StartsWith;

// GoogleTest constructs a new fixture for each test, so opened addresses and logged lines recorded
// in m_App start afresh each time.
class StatusWidgets : public testing::Test {
protected:
    /// Builds the widgets under one canvas, before any of them wakes.
    void Build(const std::function<void(Widget)>& build) {
        m_App.BuildScene([&] { build(CreateObject("Canvas").AddComponent<Canvas>().Object()); });
        m_App.Skip(2);
    }

    TestApp m_App{Device::Desktop(), {320, 200}};
};

TEST_F(StatusWidgets, TheLoadingBarStartsHiddenAndAlwaysComesBackEmpty) {
    Ref<UILoadingBar> bar;
    Build([&](Widget canvas) {
        const Widget box = Box(canvas, "Bar");
        bar = box.Add<UILoadingBar>();
        bar->m_FillRectTransform = ProgressBar(box);
        bar->m_LoadingBarTitle = *Text(box, "");
    });
    EXPECT_FALSE(bar->Object().IsActive());
    // Progress goes into the anchor's x unclamped: 1.5 gives 1.5, half as wide again as a full
    // bar. It also leaves a value behind that the reset below must clear.
    bar->SetLoadingBar(1.5F);
    EXPECT_EQ(bar->m_FillRectTransform->AnchorMax(), Vector2(1.5F, 1));

    // Enabling has to do three things together: show the object, set the title and bring the fill
    // back from 1.5 to 0.
    bar->EnableLoadingBar("Sending");
    EXPECT_TRUE(bar->Object().IsActive());
    EXPECT_EQ(bar->m_FillRectTransform->AnchorMax(), Vector2(0, 1));
    EXPECT_EQ(bar->m_LoadingBarTitle->Text(), "Sending");
}

TEST_F(StatusWidgets, TheCountIsOfCharactersAndNotOfBytes) {
    Ref<DisplayInputCharacterCount> count;
    Build([&](Widget canvas) {
        const Control<TextInput> field = TextField(canvas, "Name", "");
        field->m_Rules.maxLength = 400;
        // Only textTarget is assigned here. The test later uses inputField without setting it, so
        // the component has to find the field on its own object.
        count = field.Add<DisplayInputCharacterCount>();
        count->textTarget = *Text(canvas, "");
    });
    EXPECT_EQ(count->textTarget->Text(), "0/400");
    // In UTF-8 this name takes four bytes, because the last letter needs two. A byte count would
    // therefore read 4/400.
    count->inputField->SetText("Zoë");
    count->RefreshCharacterCount();
    EXPECT_EQ(count->textTarget->Text(), "3/400");
}

TEST_F(StatusWidgets, DeveloperInformationShowsOnlyInDebugMode) {
    for (const bool debug : {false, true}) {
        // The flag is set before Build because nothing tells the widget to refresh later; its
        // visibility is checked straight after it is built. Each pass builds a new widget.
        CustomSettings::Settings().EnableAppDebugMode = debug;
        Ref<UIShowDeveloperInfo> info;
        Build([&](Widget canvas) { info = Box(canvas, "Info").Add<UIShowDeveloperInfo>(); });
        EXPECT_EQ(info->Object().IsActive(), debug);
    }
}

TEST_F(StatusWidgets, TheDotFollowsTheSlidersHandle) {
    Ref<Slider> slider;
    Ref<SliderDotFix> dot;
    Build([&](Widget canvas) {
        const Control<Slider> bar = SliderBar(canvas, "Slider", 0, 1);
        bar.Pin({}, {}, {224, 44});
        slider = *bar;
        dot = Box(bar, "Dot").Add<SliderDotFix>();
        dot->m_SliderHandle = slider->m_Handle;
    });
    slider->SetValue(0.25F);
    // The value must change first: the dot takes its place from where the handle is at the time of
    // this call.
    dot->UpdateOnValue();
    // A quarter of the full 224 would be 56. The expected 62 fits a handle that travels 200 units
    // from an inset of 12 (12 + 0.25 * 200), and 22 is half the bar's height of 44.
    EXPECT_THAT(dot->Frame().ScreenPosition(), Near2D({62, 22}));
}

TEST_F(StatusWidgets, LinksOpenTheOrganisationsPages) {
    using Links = Orivale3D::DesignStudio::OrivaleExternalLinks;
    Links::OpenOrivaleLink();
    Links::OpenOrivaleTrophyLink();
    Links::OpenPrivacyPolicy();
    const std::vector<std::string>& opened = m_App.Platform().m_OpenedUrls;
    // ElementsAre fixes both the number and the order of the addresses. The other two are the
    // first with a suffix joined directly on, and at(0) throws on an empty list instead of reading
    // past its end.
    EXPECT_THAT(opened, ElementsAre(StartsWith("https://"), opened.at(0) + "trophy", opened.at(0) + "privacy-policy"));
}

TEST_F(StatusWidgets, ThePrivacyPolicyComesInTheDevicesSize) {
    Build([](Widget) {});
    std::string opened;
    // Each blueprint keeps its own letter by value and appends it to the shared string when
    // instantiated, so the string records which variant was made and in what order.
    const auto blueprint = [&](char size) -> Blueprint {
        return [&opened, size](Transform*) -> SceneObject& {
            opened += size;
            return CreateObject("Policy");
        };
    };
    auto& button = CreateObject("Button").AddComponent<UserSettings::ButtonOpenPrivacyPolicy>();
    button.m_PrivacyPolicyS169 = blueprint('S');
    button.m_PrivacyPolicyM169 = blueprint('M');
    button.m_PrivacyPolicyXL43 = blueprint('L');
    using enum ePhysicalSizeDef;
    // Six presses cover the mapping: Small and SmallColumn give S, Auto, Medium and MediumBig give
    // M, and Large alone gives L.
    for (const ePhysicalSizeDef size : {Small, SmallColumn, Auto, Medium, MediumBig, Large}) {
        CustomSettings::Settings().DevicePhysicalSizeDef = size;
        button.OpenPrivacyPolicy();
    }
    EXPECT_EQ(opened, "SSMMML");
}

TEST_F(StatusWidgets, TheDevelopersAidsListAndHideElements) {
    Ref<SceneObject> back, decoration, text;
    Build([&](Widget canvas) {
        canvas.Add<ToggleElements>();
        canvas.Add<TextClickableLinks>();
        // Creation order matters: Front comes after Back and lies over it, which is why the log
        // below lists Front at index 0.
        back = Box(canvas, "Back").Stretch().Fill(Colors::kBlack).Object();
        Box(canvas, "Front").Stretch().Fill(Colors::kBlack);
        decoration = Box(canvas, "Decoration").Stretch().Paint(Colors::kWhite).Object();
        text = Text(canvas, "text").Object();
    });
    m_App.Tap({100, 100});
    FindComponent<TextClickableLinks>()->RayCastTestB();
    // Both hits are expected in a single log entry with no separator between them. Decoration also
    // covers the tapped point but is not named.
    EXPECT_EQ(m_App.CountLogged("Go: Front  index: 0Go: Back  index: 1"), 1);

    // Visibility is read again on each call, so the same helper serves before and after the later
    // key presses.
    const auto shown = [&] { return std::array{back->IsActive(), decoration->IsActive(), text->IsActive()}; };
    m_App.PressKey(Key::T);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    m_App.PressKey(Key::B);
    // The first T hid only the text. After B, the same key leaves the text visible and hides the
    // decoration instead.
    m_App.PressKey(Key::T);
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
}

}  // namespace
