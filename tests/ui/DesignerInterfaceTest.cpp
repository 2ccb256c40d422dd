/*
 * Drives the assembled designer much as a user would, with taps, drags and waits, and checks both
 * what the screen shows and what lands in the settings or among the atoms. Open taps a named
 * control and sits out the fade, Choose chains two such taps, and Lit and OnScreen turn the
 * outcome into child places and screen rectangles that can be compared. Two panels are put
 * together by hand instead, so that their fields can be set directly. The parameterised suites at
 * the end repeat the layout checks over several devices and window sizes.
 */
#include <gmock/gmock.h>

#include "app/interface/Tiles.h"
#include "editor/atoms/AtomElement.h"
#include "editor/interaction/FullScreenInput.h"
#include "editor/interaction/InteractionManager.h"
#include "editor/project/AppModeController.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/quality/ResolutionScalar.h"
#include "presentation/stage/CameraPostRender.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "presentation/timelapse/TimeLapsePlayer.h"
#include "support/DesignerApp.h"
#include "ui/designer/ToolPanelActions.h"
#include "ui/designer/ToolPanelGeneric.h"
#include "ui/designer/ToolPanelVisuals.h"
#include "ui/designer/ToolbarController.h"
#include "ui/layout/LayoutController.h"
#include "ui/layout/UISafeAreaController.h"
#include "ui/panels/BackgroundBlocker.h"
#include "ui/settings/UserSetting_Main.h"
#include "ui/settings/UserSettings.h"

namespace {

using namespace Kiln;
using namespace Orivale::App;
using namespace Tarvanic::Orivale::UI;
using namespace TarvanicStudios::Features::ApplicationSettings;
using Tarvanic::Orivale::UI::Layout::LayoutController;
using Tarvanic::Orivale::UI::Layout::UISafeAreaController;
using TarvanicStudios::Orivale::Behaviours::AppModeController;
using testing::ElementsAre;
using testing::IsEmpty;

// The time allowed for a panel to finish appearing or going. A check made sooner could still find
// a closing panel by its name.
constexpr double kFadeSeconds = 0.7;

// The wait comes after the tap, so whatever is tapped must already be in place. It serves for
// closing as well: a second tap on a tool's button shuts its panel.
void Open(TestApp& app, std::string_view button) {
    app.TapOn(button);
    app.Wait(kFadeSeconds);
}

// The panel's path is built from the tool's name: "size" and "huge" tap "Tools/size" and then
// "size panel/huge".
void Choose(TestApp& app, const std::string& tool, const std::string& choice) {
    Open(app, "Tools/" + tool);
    Open(app, tool + " panel/" + choice);
}

/// The places of the children that show as the current choice.
std::vector<int> Lit(const Kiln::Transform& panel) {
    std::vector<int> lit;
    for (int index = 0; index < panel.ChildCount(); ++index) {
        // The button pointer is used unchecked, so each child of the panel has to carry a Button.
        // Only an exact match with the accent colour counts.
        if (panel.Child(index).Object().GetComponent<Button>()->Tints().normal == Theme::kAccent) lit.push_back(index);
    }
    return lit;
}

Rect OnScreen(std::string_view path) {
    return RectTransform::Of(TestApp::Shown(path)).ScreenRect();
}

TEST(ToolPanels, ChoicesReachTheEditorAndShowOnTheSideBar) {
    DesignerApp app;
    const ToolPanelGeneric& shapes = *app.Tools().m_ShapeSelectPreview;
    // One number serves as the place of the button in the panel and of its picture in
    // m_ButtonSprites, so the two lists must keep the same order.
    constexpr int kOctahedronFrame = 10;
    Open(app, "Tools/shape");
    app.Tap(app.CentreOf(shapes.m_GenericPanel->Child(kOctahedronFrame).Object()));
    app.Wait(kFadeSeconds);
    // Making a choice closes the panel by itself, without a press outside it.
    EXPECT_FALSE(shapes.Object().IsActive());
    EXPECT_THAT(Lit(*shapes.m_GenericPanel), ElementsAre(kOctahedronFrame));
    EXPECT_EQ(shapes.m_PreviewButton->m_Sprite.Get(), shapes.m_ButtonSprites[kOctahedronFrame]);

    Choose(app, "size", "huge");
    Choose(app, "finish", "bronze");
    Choose(app, "lighting", "arena");
    // The settings hold the choices as numbers, not names: huge, bronze and arena arrive as 4, 2
    // and 3.
    EXPECT_EQ(app.Settings().AtomPrimitiveSizeIndex, 4);
    EXPECT_EQ(app.Settings().CurrentMaterialIndex, 2);
    EXPECT_EQ(app.Settings().CurrentEnvironmentIndex, 3);

    // The shape was chosen before the three other panels were used, so the atom's type also shows
    // that their choices left it alone.
    app.TapWorld({0, 0, 0});
    ASSERT_EQ(app.Atoms().size(), 1);
    EXPECT_EQ(app.Atoms()[0]->_atomTypeID, DesignerApp::Shape::OctahedronFrame);
}

TEST(ToolPanels, APressOutsideClosesThePanelAndBuildsNothing) {
    DesignerApp app;
    Open(app, "Tools/size");
    // This point lies beside the panel, over the stage. The press must be used up by closing the
    // panel, as it would otherwise place an atom there.
    app.Tap({600, 100});
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(FindByName("size panel"));
    EXPECT_FALSE(FindByName("Blocker"));
    EXPECT_THAT(app.Atoms(), IsEmpty());
}

TEST(ToolPanels, APanelOpenedWhileTheLastOneFadesKeepsTheBlocker) {
    DesignerApp app;
    Open(app, "Tools/size");
    // Starts the closing fade, and only two frames pass before the next panel is opened. The end
    // of the first fade then falls into the second panel's time and must not take the blocker away
    // from it.
    app.Tools().m_ShapeSizePreview->CloseViaBlocker();
    app.Skip(2);
    Open(app, "Tools/shape");
    EXPECT_TRUE(FindByName("shape panel"));
    EXPECT_TRUE(FindByName("Blocker"));
}

TEST(ToolPanels, LockedToolsStayDisabledWhenAnotherPanelCloses) {
    DesignerApp app;
    app.Find<AppModeController>().SetLockeableToolButtonsState(false);
    // Opens and closes a panel that is still usable. Its closing is the moment at which the tool
    // buttons could wrongly be enabled again, so the tap on the shape tool afterwards has to open
    // nothing.
    Choose(app, "camera", "pan");
    Open(app, "Tools/shape");
    EXPECT_FALSE(FindByName("shape panel"));
    EXPECT_FALSE(app.Shown("redo").GetComponent<Button>()->Interactable());
}

TEST(ToolPanels, TheActionsPanelMapsShapesAndToolsToTheirButtons) {
    DesignerApp app;
    const Widget root = ScreenCanvas("Actions", 0);
    // The tiles of a page all have the same name, so they can be told apart only by their place,
    // which is what Lit reports.
    const auto tiles = [&](int count) -> Kiln::Transform& {
        const Widget page = Box(root, "Page");
        for (int i = 0; i < count; ++i) AddTile(page, "tile", "add");
        return page.Object().Transform();
    };
    auto& panel = root.Add<ToolPanelActions>();
    panel.m_PreviewButton = *Picture(root, nullptr);
    panel.m_ShapePanel = tiles(16);
    panel.m_FunctionPanel = tiles(10);
    // Seventeen entries give the highest shape id used below, 16, a place of its own, although the
    // page has only sixteen buttons.
    panel.m_ShapeSprites.resize(17);
    panel.m_FunctionSprites.resize(10);

    // A shape's id is not its button's place: id 2 lights child 8 and id 16 lights child 15. The
    // first pair spells out its type because the list's type is deduced from it; the bare braces
    // after it could not supply one.
    for (const auto& [id, child] : {std::pair{2, 8}, {15, 7}, {16, 15}}) {
        panel.SetDefaultIcon(id, true);
        EXPECT_THAT(Lit(*panel.m_ShapePanel), ElementsAre(child));
    }
    // With false the id is looked up among the functions, where 7 belongs to child 1. The shape
    // lit before must go dark, since one choice is current across both pages.
    panel.SetDefaultIcon(7, false);
    EXPECT_THAT(Lit(*panel.m_FunctionPanel), ElementsAre(1));
    EXPECT_THAT(Lit(*panel.m_ShapePanel), IsEmpty());
    // An id of -1 stands for no choice and leaves no button lit.
    panel.SetDefaultIcon(-1, false);
    EXPECT_THAT(Lit(*panel.m_FunctionPanel), IsEmpty());
}

TEST(ToolPanels, TheVisualsPanelReopensOnItsLastTabOrShowsBothPages) {
    DesignerApp app;
    const Widget root = ScreenCanvas("Visuals", 0);
    const Widget tabs = Box(root, "Tabs");
    auto& panel = root.Add<ToolPanelVisuals>();
    // The panel is assembled by hand but needs a blocker to open and close with, so it borrows the
    // one that the app's own tool panel uses.
    panel.m_BackgroundBlocker = app.Find<ToolPanelGeneric>().m_BackgroundBlocker;
    // The order in which the tabs are added matters: finish becomes child 0 and lighting child 1,
    // the place expected of Lit further down.
    panel.m_MaterialTabButton = *AddTile(tabs, "finish", "add").button;
    panel.m_EnvironmentTabButton = *AddTile(tabs, "lighting", "add").button;
    panel.m_MaterialPanel = Box(root, "Finishes").Object().Transform();
    panel.m_EnvironmentPanel = Box(root, "Environments").Object().Transform();
    const auto pages = [&] {
        return std::pair{panel.m_MaterialPanel->Object().IsActive(), panel.m_EnvironmentPanel->Object().IsActive()};
    };
    // The wait lets the closing run to its end, so that the panel really opens anew and has to
    // recall its tab.
    const auto reopen = [&] {
        panel.CloseViaBlocker();
        app.Wait(kFadeSeconds);
        panel.EnableThisPanel(false);
    };

    reopen();
    EXPECT_EQ(pages(), std::pair(true, false));
    panel.SwitchToEnviornments();
    reopen();
    EXPECT_EQ(pages(), std::pair(false, true));
    EXPECT_THAT(Lit(tabs.Object().Transform()), ElementsAre(1));
    // Without tabs there is no last page to recall, and both pages show together.
    panel.m_EnableTabbedMode = false;
    reopen();
    EXPECT_EQ(pages(), std::pair(true, true));
}

TEST(TimeLapseTool, ItPlaysFromAnEmptyStageAndClosingItFramesTheDesignAgain) {
    using namespace Tarvanic::Orivale::TimeLapse;
    DesignerApp app;
    app.BuildBranchingDesign(200);
    Open(app, "photo studio");
    // The click is raised on the button itself with no wait after it, so the loop below sees the
    // stage as playback begins, before the shapes come back one after another.
    TestApp::Shown("Tools/time lapse").GetComponent<Button>()->Clicked();
    for (const auto* atom : DesignerApp::Atoms()) EXPECT_FALSE(atom->GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(app.Find<TimeLapsePlayer>().IsPlaying());

    // Taken while playback has only just begun. Closing the player must pull the camera back by
    // more than 1 from here, and the three seconds give it time to get there.
    const float openingDistance = app.Orbit().m_CamCurrentDistance;
    app.TapOn("Player/close");
    app.Wait(3);
    EXPECT_GT(app.Orbit().m_CamCurrentDistance, openingDistance + 1);
}

TEST(SafeArea, OneWithoutWidthLeavesTheLayoutAsItWas) {
    DesignerApp app;
    const RectTransform& bar = *app.Find<LayoutController>().m_NavigationBarRect;
    // A copy of the anchor, whereas bar refers to the live rectangle, so the two can differ once
    // the border has changed.
    const Vector2 start = bar.AnchorMin();
    app.Settings().UISafeBorder = 0.5F;
    app.Skip(3);
    EXPECT_EQ(bar.AnchorMin(), start);
}

TEST(ChainPrompt, DismissingItCancelsAndItsLeftButtonErases) {
    DesignerApp app;
    app.Use(DesignerApp::Tool::Platonic, {0, 0, 0});
    app.Use(DesignerApp::Tool::Platonic, {0, 1, 0});
    const auto& highlight = app.Find<Orivale3D::DesignStudio::IFX::CameraPostRender>();

    // Using the tool only raises the prompt. The highlight is on for as long as the question is
    // open, and no atom goes until it is answered.
    app.Use(DesignerApp::Tool::ChainErase, {0, 2, 0});
    EXPECT_TRUE(highlight.IsEnabled());
    // A press beside the prompt counts as a refusal, so both atoms remain.
    app.Tap({750, 300});
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(highlight.IsEnabled());
    EXPECT_EQ(app.Atoms().size(), 2);

    app.Use(DesignerApp::Tool::ChainErase, {0, 2, 0});
    // The prompt needs its own time to appear, because Open waits only after its tap.
    app.Wait(kFadeSeconds);
    Open(app, "chain prompt/confirm");
    EXPECT_EQ(app.Atoms().size(), 1);
}

TEST(ContextMenu, ActsOnTheSelectedShapeAndClosesOnAPressOutside) {
    DesignerApp app;
    app.Use(DesignerApp::Tool::Platonic, {0, 0, 0});
    const auto open = [&] {
        // The camera must be at rest before a point on the screen is used, since building a shape
        // can set it moving.
        app.WaitForCamera();
        // Calls the input handler directly with the middle of the screen, so no press and hold has
        // to be acted out.
        app.Find<Tarvanic::Orivale::Interaction::FullScreenInput>().OpenContextMenu(Screen::Size() / 2.0F);
        app.Wait(kFadeSeconds);
    };
    open();
    Open(app, "context menu/swap");
    EXPECT_EQ(app.Atoms()[0]->_atomTypeID, DesignerApp::Shape::HexahedronFrame);

    open();
    // Stops the test if the menu did not open; the last check would otherwise pass without any
    // menu having been closed.
    ASSERT_TRUE(FindByName("context menu"));
    app.Tap({20, 440});
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(FindByName("context menu"));
}

TEST(Options, ThePageShowsTheSettingsAndItsControlsChangeThem) {
    DesignerApp app;
    app.BuildChain(3);
    // A definite value, so that the check after opening can tell whether merely loading the page
    // writes to the setting.
    app.Settings().User_UseCompactInterface = eCompactInterface::No;
    Open(app, "options");
    EXPECT_NEAR(OnScreen("Options Panel").XMax(), 800, 0.5);
    EXPECT_EQ(app.Settings().User_UseCompactInterface, eCompactInterface::No);
    const auto& page = app.Find<UserSettings::UserSetting_Main>();
    EXPECT_EQ(page.m_InfomationText->Text(),
              "Trophy Primitives: 3 / " + std::to_string(app.Settings().CapMaxNumberOfPrimitives));

    // A tap flips the switch, so this relies on the grid setting being on at the start.
    app.TapOn("Snap to grid");
    EXPECT_FALSE(app.Settings().SnapToGrid);
    EXPECT_EQ(page.m_SnapToGridTextValue->Text(), "Off");

    // The comma makes the order certain: the screenshot is taken first and the pixel is then read
    // from it. The point lies beside the options panel, on the background.
    const float dark = (app.Screenshot(), app.Pixel({300, 400}).g);
    app.Shown("Background Row").GetComponentInChildren<Slider>()->SetValue(2);
    EXPECT_GT((app.Screenshot(), app.Pixel({300, 400}).g), dark + 0.2F);

    // Both sizes are measured before the switch is tapped, as the checks below are relative: the
    // side bar must grow by over 30 percent and the navigation bar by over 15.
    const float sideBar = OnScreen("Side Bar").width;
    const float bar = OnScreen("Navigation Bar/Bar").height;
    app.TapOn("Larger controls");
    app.Skip(2);
    EXPECT_GT(OnScreen("Side Bar").width, sideBar * 1.3F);
    EXPECT_GT(OnScreen("Navigation Bar/Bar").height, bar * 1.15F);
    EXPECT_NEAR(OnScreen("Side Bar").YMax(), OnScreen("Navigation Bar/Bar").y, 0.5);

    // A press beside the page closes it and must not add a fourth shape to the chain of three.
    app.Tap({150, 200});
    app.Wait(kFadeSeconds);
    EXPECT_FALSE(FindByName("Options"));
    EXPECT_EQ(app.Atoms().size(), 3);
}

TEST(Options, EachRowStoresItsSettingAndNamesIt) {
    using Tarvanic::Orivale::Interaction::InteractionManager;
    DesignerApp app;
    app.Settings().User_UseCompactInterface = eCompactInterface::No;
    Open(app, "options");
    // Looks the row up afresh on each call, so it still works after the page has been closed and
    // opened again.
    const auto row = [&](const std::string& title) -> UserSettings::UserSetting& {
        return *app.Shown(title + " Row").GetComponentInChildren<UserSettings::UserSetting>();
    };
    const auto label = [&](const std::string& title) { return row(title).m_SliderTextValue->Text(); };
    // A stored No is labelled Auto, and showing it that way must not write Auto back into the
    // setting.
    EXPECT_EQ(label("Larger controls"), "Auto");
    EXPECT_EQ(app.Settings().User_UseCompactInterface, eCompactInterface::No);

    // The value goes to the row, isStored then asks the settings whether it arrived, and shown is
    // the label expected beside it. The check is a function because it has to run after the value
    // is set.
    struct Case {
        std::string title;
        float value;
        std::function<bool()> isStored;
        std::string shown;
    };
    const CustomSettingsAsset& settings = app.Settings();
    const auto& camera = app.Find<InteractionManager>();
    // The cases run in order on one open page, so later ones start from what earlier ones left.
    // Some values lie between two steps on purpose: 0.9 for the hold buttons still means off, as
    // only 1 turns them on. The label of the side margins is ten times the stored number, 0.05
    // showing as 0.5.
    const Case cases[] = {
        {"Larger controls", 0.5F, [&] { return settings.User_UseCompactInterface == eCompactInterface::Auto; }, "Auto"},
        {"Larger controls", 1, [&] { return settings.User_UseCompactInterface == eCompactInterface::Yes; }, "On"},
        {"Material quality", 0.5F, [&] { return !settings.CapEnableHighQualityShaders; }, "Normal"},
        {"Background", 1.7F, [&] { return settings.IFX_BackgroundColorMode == BackgroundColorMode::Medium; }, "Medium"},
        {"Side margins", 0.05F, [&] { return settings.UISafeBorder == 0.05F; }, "0.5"},
        {"Pixel size", 1.25F, [&] { return settings.CustomDisplayScale == 1.25F; }, "1.25"},
        {"Magnify", 1, [&] { return camera.magnifyMode(); }, "On"},
        {"Hold buttons as toggles", 0.9F, [&] { return !settings.HoldButtonsActAsToggle; }, "Off"},
        {"Hold buttons as toggles", 1, [&] { return settings.HoldButtonsActAsToggle; }, "On"},
    };
    for (const Case& test : cases) {
        row(test.title).SetValue(test.value);
        EXPECT_TRUE(test.isStored()) << test.title << " " << test.value;
        EXPECT_EQ(label(test.title), test.shown) << test.title << " " << test.value;
    }
    // The pixel size has to reach the controller that applies it, not just the settings.
    EXPECT_EQ(app.Find<Orivale3D::DesignStudio::IFX::ResolutionScalarController>().m_DynamicScale, 1.25F);

    // Shown again, the page loads the switches from what is stored, and they reach the camera's settings.
    app.Tap({150, 200});
    app.Wait(kFadeSeconds);
    Open(app, "options");
    // The loop left both switches on, so one tap must turn each off. Had the page loaded them as
    // off, the same tap would turn them on.
    app.TapOn("Magnify");
    EXPECT_FALSE(camera.magnifyMode());
    app.TapOn("Hold buttons as toggles");
    EXPECT_FALSE(settings.HoldButtonsActAsToggle);
    EXPECT_EQ(label("Hold buttons as toggles"), "Off");
}

TEST(Options, ASliderDraggedWithinOneFrameTakesThePressWhereItBegan) {
    DesignerApp app;
    Open(app, "options");
    Slider& slider = *app.Shown("Side margins Row").GetComponentInChildren<Slider>();
    const Rect track = OnScreen("Side margins Row/Side margins");
    // Within the track, and past its start, where the value's label is.
    for (const float to : {track.x + track.width / 2, track.x - 40}) {
        // Starting from the far end makes a drag that is ignored plain to see, as the setting
        // would then stay at its maximum.
        slider.SetValue(slider.MaxValue());
        // The handle moves with the next frame, and its centre is read only after that.
        app.Skip();
        const Vector2 handle = TestApp::CentreOf(slider.m_Handle->Object());
        // No frame passes between press, move and release, so the slider gets all three together
        // and has to use the place of the press, not where the pointer ended up.
        TestApp::Press(handle);
        TestApp::Move({to, handle.y});
        TestApp::Release({to, handle.y});
        app.Skip(2);
        // Dropping the handle halfway along gives about half the maximum, and 0.6 leaves room for
        // rounding.
        EXPECT_LT(app.Settings().UISafeBorder, slider.MaxValue() * 0.6F) << to;
    }
    // The last drag ended 40 pixels before the track's start, which is held at the lowest value.
    EXPECT_EQ(app.Settings().UISafeBorder, 0);
}

TEST(Options, ThePrivacyPolicyOpensAndLeavesTheLockAsItFoundIt) {
    DesignerApp app;
    Open(app, "options");
    // Both starting states are needed: code that simply unlocked on closing would pass with false
    // and fail with true.
    for (const bool wasLocked : {false, true}) {
        CustomSettings::LockdownAppInteraction(wasLocked);
        Open(app, "privacy policy");
        EXPECT_TRUE(app.Settings().AppInteractionIsLocked);
        EXPECT_THAT(LabelOf(app.Shown("Privacy policy/Page")).Text(), testing::HasSubstr("Your designs"));
        Open(app, "Privacy policy/close");
        EXPECT_FALSE(FindByName("Privacy policy"));
        EXPECT_EQ(app.Settings().AppInteractionIsLocked, wasLocked);
    }
}

TEST(NavigationBar, TheIndicatorFollowsEditsAndSaves) {
    DesignerApp app;
    // Takes a new picture on each call, then reads the dot's colour from it.
    const auto shown = [&] { return app.Screenshot(), app.Pixel(app.CentreOf(app.Shown("Save Indicator/Dot"))); };
    EXPECT_GT(shown().g, 0.6F);
    app.TapWorld({0, 0, 0});
    // The limits for saved and unsaved, above 0.6 and below 0.5, leave a gap, so a colour in
    // between satisfies neither.
    EXPECT_LT(shown().g, 0.5F);
    // Leaving the designer and coming back gets the edit saved, which turns the dot green again.
    app.TapOn("photo studio");
    app.TapOn("designer");
    EXPECT_GT(shown().g, 0.6F);
}

TEST(SafeArea, ACutOutWiderThanTheBorderWinsOnItsSide) {
    Device device = Device::Phone();
    device.insets.left = 0.075F;
    DesignerApp app{device, {1000, 460}};
    app.Settings().UISafeBorder = 0.05F;
    app.Skip(2);
    // On the left the cut-out wins: 0.075 of 1000 pixels is 75. On the right the area ends at 975,
    // and both the options button and the options panel have to keep within that.
    const Rect area = app.Find<UISafeAreaController>().CachedSafePixelArea();
    EXPECT_NEAR(area.x, 75, 0.01);
    EXPECT_NEAR(area.XMax(), 975, 0.01);
    EXPECT_NEAR(OnScreen("Side Bar").x, 75, 0.01);
    EXPECT_LE(OnScreen("options").XMax(), 975);
    Open(app, "options");
    EXPECT_NEAR(OnScreen("Options Panel").XMax(), 975, 0.5);
}

struct OptionsScreen {
    // Kept as a function, so the device is made when the test calls it.
    Device (*device)();
    Vector2Int size;
    // Whether the last line is in view without scrolling.
    bool fits;
};
class OptionsPage : public testing::TestWithParam<OptionsScreen> {};

TEST_P(OptionsPage, ItsLastLineIsWholeAtRestWhereThePageFitsAndOnceScrolledToItsEnd) {
    DesignerApp app{GetParam().device(), GetParam().size};
    Open(app, "options");
    const auto& page = app.Find<UserSettings::UserSetting_Main>();
    ScrollView& view = *page.GetComponent<ScrollView>();
    // Lets two frames pass for the layout to settle, then compares heights only: the line must lie
    // between the lower and upper edge of the view.
    const auto isWhole = [&] {
        app.Skip(2);
        const Rect shown = RectTransform::Of(view.Object()).ScreenRect();
        const Rect line = RectTransform::Of(page.m_BuildVersionText->Object()).ScreenRect();
        return line.y >= shown.y && line.YMax() <= shown.YMax();
    };
    // Checked both ways, so a screen marked as too small fails the test if the line turns out to
    // be visible at rest.
    EXPECT_EQ(isWhole(), GetParam().fits);
    // A vertical position of 0 is the bottom end of the page.
    view.SetNormalizedPosition(Axis::Vertical, 0);
    EXPECT_TRUE(isWhole());
}

INSTANTIATE_TEST_SUITE_P(Devices, OptionsPage,
                         testing::Values(OptionsScreen{Device::Desktop, {1280, 800}, true},
                                         OptionsScreen{Device::Desktop, {1920, 1080}, true},
                                         OptionsScreen{Device::Tablet, {1280, 800}, true},
                                         OptionsScreen{Device::Phone, {1280, 600}, false}));

struct Screenful {
    Device (*device)();
    Vector2Int size;
    /// False where the window is too narrow for the bar's buttons, so that it shrinks.
    bool barInProportion;
};
class Fit : public testing::TestWithParam<Screenful> {};

TEST_P(Fit, TheBarsMeetAndEveryPanelIsWhollyInViewAlsoAfterAResize) {
    DesignerApp app{GetParam().device(), GetParam().size};
    // The second round makes the window 90 pixels taller, for example 1280 by 890 after 1280 by
    // 800, to show that the layout follows a change and not just the size it started with.
    for (const Vector2Int& size : {GetParam().size, GetParam().size + Vector2Int{0, 90}}) {
        app.Resize(size);
        app.Skip(2);
        const Rect side = OnScreen("Side Bar");
        const Rect bar = OnScreen("Navigation Bar/Bar");
        // Dividing one size by the other cancels the interface's scale. The expected ratio is 52.9
        // / 400, about 0.132.
        if (GetParam().barInProportion) {
            // As at 1280 by 800, where the bar is 1.4 cm tall at 96 dots per inch and the options 400 pixels wide.
            EXPECT_NEAR(bar.height / OnScreen("Options Panel").width, 1.4F * 96 / 2.54F / 400, 0.001);
        }
        EXPECT_NEAR(side.YMax(), bar.y, 0.5);
        EXPECT_NEAR(side.XMax(), bar.x, 0.5);
        // From left to right come the indicator, the mode switch and the submit button, none
        // touching the next.
        EXPECT_LT(OnScreen("Save Indicator").XMax(), OnScreen("Mode Switch").x);
        EXPECT_LT(OnScreen("Mode Switch").XMax(), OnScreen("submit").x);

        // The names are turned into strings here, because two literals could not be joined with a
        // plus sign.
        for (const std::string tool : {"tool", "shape", "size", "camera", "finish", "lighting"}) {
            Open(app, "Tools/" + tool);
            const Rect panel = OnScreen(tool + " panel");
            EXPECT_TRUE(panel.x > side.XMax() && panel.XMax() < size.x && panel.y > 0 && panel.YMax() < bar.y) << tool;
            // The second tap closes the panel, so the next tool starts with none open.
            Open(app, "Tools/" + tool);
        }
    }
}

// Width alone does not decide whether the bar shrinks: a desktop window of 1080 by 400 is marked
// as too narrow, while a tablet of 960 by 600 is not.
INSTANTIATE_TEST_SUITE_P(
    Devices, Fit,
    testing::Values(Screenful{Device::Desktop, {1280, 800}, true}, Screenful{Device::Desktop, {1920, 1080}, true},
                    Screenful{Device::Desktop, {1080, 400}, false}, Screenful{Device::Desktop, {640, 400}, false},
                    Screenful{Device::Phone, {850, 400}, false}, Screenful{Device::Tablet, {960, 600}, true}));

}  // namespace
