/*
 * Draws immediate-mode widgets in an overlay and works them with simulated clicks and typing. Each
 * test hands a lambda to the fixture's Draw, which wraps it in a Rows component and skips three
 * frames so that the widgets are on screen before the first check. The lambda runs anew at each
 * OnDraw, so the values being edited live in the test's own locals, captured by reference.
 */
#include <gmock/gmock.h>

#include "devtools/widgets/IMGUISupportFunctions.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"
#include "devtools/widgets/WidgetStyles.h"
#include "engine/imgui/Drawer.h"
#include "support/TestApp.h"
#include "support/engine/OverlayUser.h"

namespace TarvanicStudios::Features::IMGUISupport {
namespace {

using namespace IMGUIWidgets;

class Rows : public Kiln::Gui::Drawer {
public:
    explicit Rows(std::function<void()> draw) : m_Draw(std::move(draw)) {}

private:
    void OnDraw() override {
        UseDeveloperSkin(0);
        SetParameters(16, 600, {0.3F, 0.15F, 0.55F}, false);
        m_Draw();
    }

    std::function<void()> m_Draw;
};

class Widgets : public testing::Test {
protected:
    void Draw(const std::function<void()>& draw) {
        m_App.BuildScene([&] { Kiln::CreateObject("Rows").AddComponent<Rows>(draw); });
        m_App.Skip(3);
    }

    TestApp m_App;
    OverlayUser m_User{m_App};
};

TEST_F(Widgets, ADropDownHeadersPlusFitsItsButtonAtEveryFontHeight) {
    for (const int fontSize : {8, 10, 15, 16, 23, 36, 64}) {
        SCOPED_TRACE(fontSize);
        WidgetStyles::SetProperties(static_cast<float>(fontSize), false);
        EXPECT_LE(CalcGuiTextSize(WidgetStyles::StyleDropDownButton(), " +").x, 6 * QuarterFont());
    }
}

TEST_F(Widgets, UntouchedValuesSettleAtOnceAndNeverDrift) {
    // 4096 is two to the twelfth, the top of the range. 5 settles on 4, since its logarithm of 2.3
    // rounds to 2, while 0 and -3 have no logarithm and must stay as they are.
    std::array powers{4096, 5, 0, -3};
    // A float cannot hold this number exactly, so a round trip through one would change it. It
    // also lies above the bar's 100 and must not be clamped.
    int large = 123'456'789;
    Kiln::Color grey{0.5F, 0.5F, 0.5F, 0.5F};
    Draw([&] {
        for (int& power : powers) SliderPower("power", power, 0, 12, 2);
        SliderBar("large", large, 0, 100);
        bool picks = false;
        SliderBarRGBA("grey", grey, picks, true);
        LabelInfo("empty", "", {.fitText = true});
    });
    EXPECT_THAT(powers, testing::ElementsAre(4096, 4, 0, -3));
    EXPECT_EQ(large, 123'456'789);
    // Half of 255 is 127.5, cut to 127 once; later frames must not cut it further.
    EXPECT_EQ(grey, (Kiln::Color32{127, 127, 127, 127}.ToColor()));
}

TEST_F(Widgets, AnEntryReportsOnlyWhenItIsDoneAndACycleOnEveryClick) {
    std::string text;
    bool isEditing = false;
    int reports = 0;
    int index = 0;
    std::string element;
    const std::array<std::string, 2> elements{"first", "second"};
    Draw([&] {
        reports += TextEntryEdit("name", text, 8, isEditing);
        CycleThroughElements("cycle", index, element, elements);
    });
    const Kiln::Vector2 field = OverlayUser::Find("Empty").value();
    m_User.Click("Edit");
    m_User.Click(field);
    m_App.Type("cup");
    EXPECT_EQ(reports, 0);
    m_User.Click("Done");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(text, "cup");

    // The cycle stops at its ends: "<" at index 0 stays there but still fills in the element, and
    // the second ">" stays on "second" instead of wrapping round.
    m_User.Click("<");
    EXPECT_EQ(element, "first");
    for (int i = 0; i < 2; ++i) m_User.Click(">");
    EXPECT_EQ(element, "second");
}

TEST_F(Widgets, ADropDownOpensOnItsChoiceAndSurvivesABadIndexOrList) {
    DropDownList::Elements numbers;
    for (int i = 0; i < 20; ++i) numbers.push_back(std::to_string(i));
    IMGUIWidgets_DropDownMenu menu{"menu", numbers, 10, 4};
    IMGUIWidgets_DropDownMenu beyond{"beyond", DropDownList::Elements{"only"}, 3, 4};
    IMGUIWidgets_DropDownMenu empty{"empty", DropDownList::Elements{}, 0, 4};
    IMGUIWidgets_DropDownMenu missing{"missing", std::nullopt, 0, 4};
    // The four menus share this index, so the 8 expected below also shows that those drawn after
    // the first leave it alone.
    int index = -1;
    Draw([&] {
        for (auto* each : {&menu, &beyond, &empty, &missing}) each->DrawDropDownMenu({}, index);
    });
    EXPECT_EQ(m_App.CountLogged("beyond Index OutOfRange 3 of 1"), 1);
    EXPECT_TRUE(OverlayUser::Find("Missing List Array"));

    m_User.Click("10");
    // The list opens scrolled to its choice, 10, which leaves 8 in view and 7 above the edge.
    EXPECT_FALSE(OverlayUser::Find("7"));
    m_User.Click("8");
    EXPECT_EQ(index, 8);
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(Widgets, TheClippingScrollViewFollowsItsBar) {
    Kiln::Vector2 position{};
    Draw([&] {
        Kiln::Rect content{0, 0, 0, 1000};
        position = IMGUISupportFunctions::BeginScrollView({0, 0, 200, 100}, position, content, false, true);
        Kiln::Gui::Label("end", Kiln::Rect{0, 970, 100, 30});
        IMGUISupportFunctions::EndScrollView();
    });
    EXPECT_FALSE(OverlayUser::Find("end"));
    m_User.Click({192, 402});
    // Content 1000 high in a view of 100 scrolls by 900 at most, which brings the label from 970
    // up to 70, inside the view.
    EXPECT_EQ(position.y, 900);
    EXPECT_TRUE(OverlayUser::Find("end"));
}

}  // namespace
}  // namespace TarvanicStudios::Features::IMGUISupport
