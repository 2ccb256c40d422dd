/*
 * Exercises the developer menu from the opening gesture to its closing, on the fixture's default
 * device, a phone and a tablet, together with its tool and demo panels. The device goes to the
 * base fixture's constructor, so the derived fixtures need little else. Presses go through the app
 * or the overlay user, and the outcome is read from the drawn text, the manager's state, the
 * engine or the settings.
 */
#include "devtools/panels/demos/DevPanel_Example.h"
#include "devtools/panels/demos/DevPanel_WindowTest.h"
#include "devtools/panels/tools/DevPanel_Debugging.h"
#include "devtools/panels/tools/DevPanel_GraphicsQuality.h"
#include "devtools/panels/tools/DevPanel_KilnCapabilities.h"
#include "devtools/panels/tools/DevPanel_Logging.h"
#include "devtools/widgets/FramerateOverlay.h"
#include "devtools/widgets/WidgetStyles.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "presentation/capture/ScreenShotManager.h"
#include "settings/storage/ObjectToSettings.h"
#include "support/DeveloperMenu.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using testing::Contains;

TEST_F(DeveloperMenu, ControlOpensItAndItReopensOnTheLastPanel) {
    m_App.PressKey(Kiln::Key::LeftControl);
    m_App.Skip(2);
    // While the menu is open, a point on the panel's body belongs to another input layer than the
    // scene; closing the menu gives the point back.
    EXPECT_NE(Kiln::Input::LayerAt(kBody), Kiln::InputLayer::Scene);
    m_User.Click("Custom Settings");
    m_User.Click("Debugging");
    EXPECT_TRUE(OverlayUser::Find("IsDebugBuild"));
    EXPECT_FALSE(OverlayUser::Find("Log Settings"));

    m_User.Click("Close");
    EXPECT_FALSE(OverlayUser::Find("IsDebugBuild"));
    EXPECT_EQ(Kiln::Input::LayerAt(kBody), Kiln::InputLayer::Scene);
    m_App.PressKey(Kiln::Key::LeftControl);
    m_App.Skip(2);
    EXPECT_TRUE(OverlayUser::Find("IsDebugBuild"));
}

TEST_F(DeveloperMenu, TheManagerIsUpdatedFirstAndTheMenuLast) {
    const auto* menu = Kiln::FindComponent<DevPanel_Menu>(Kiln::Search::IncludeInactive);
    EXPECT_EQ(DevPanelSystemManager::Instance()->ExecutionOrder(), -9500);
    EXPECT_EQ(menu->ExecutionOrder(), 9700);
}

class DeveloperMenuOnAPhone : public DeveloperMenu {
protected:
    DeveloperMenuOnAPhone() : DeveloperMenu(Kiln::Device::Phone()) {}
};

TEST_F(DeveloperMenu, PanelsTakeTheirUsualShape) {
    const DevPanelSystemManager& manager = *DevPanelSystemManager::Instance();
    EXPECT_TRUE(manager.m_AutoScale);
    EXPECT_EQ(manager.m_DevPanelWidthScale, 1);
    EXPECT_EQ(manager.m_PanelRectRatio, kDefaultPanelRectRatio);
    EXPECT_EQ(manager.m_PanelSplits, kDefaultPanelSplits);
}

TEST_F(DeveloperMenuOnAPhone, PanelsKeepClearOfTheCutOut) {
    const Kiln::Rect ratio = DevPanelSystemManager::Instance()->m_PanelRectRatio;
    // The left edge is the safe area's start plus 2% of the screen width, and the right edge stays
    // at 98%. On a screen 1000 wide whose safe area starts at 50, x would be 0.07 and the width
    // 0.91.
    EXPECT_FLOAT_EQ(ratio.x * Kiln::Screen::Size().x, Kiln::Screen::SafeArea().x + 0.02F * Kiln::Screen::Size().x);
    EXPECT_FLOAT_EQ(ratio.x + ratio.width, 0.98F);
    EXPECT_EQ(ratio.y, kDefaultPanelRectRatio.y);
}

class DeveloperMenuOnATablet : public DeveloperMenu {
protected:
    DeveloperMenuOnATablet() : DeveloperMenu(Kiln::Device::Tablet()) {}

    bool OpensOn(const std::vector<Kiln::Vector2>& fingers) {
        // Each finger needs its own id, and its release must use the id of its press, so both
        // loops count from 0 in the same order.
        for (int id = 0; const Kiln::Vector2& finger : fingers) TestApp::Press(finger, id++);
        m_App.Skip(2);
        // Holding the fingers down is not enough: the menu opens on their release.
        EXPECT_FALSE(DevPanelSystemManager::Instance()->isPanelOpen());
        for (int id = 0; const Kiln::Vector2& finger : fingers) TestApp::Release(finger, id++);
        m_App.Skip(2);
        return DevPanelSystemManager::Instance()->isPanelOpen();
    }
};

TEST_F(DeveloperMenuOnATablet, ExactlyFourFingersInTheFourCornersOpenIt) {
    // The third and fourth finger share a corner, so one corner stays bare; the second case covers
    // all four but adds a fifth finger. The successful case comes last, because nothing here
    // closes the menu again and the helper expects it closed while the fingers are down.
    EXPECT_FALSE(OpensOn({{9, 9}, {1090, 9}, {1090, 690}, {1080, 680}}));
    EXPECT_FALSE(OpensOn({{9, 9}, {1090, 9}, {1090, 690}, {9, 690}, {500, 300}}));
    EXPECT_TRUE(OpensOn({{9, 9}, {1090, 9}, {1090, 690}, {9, 690}}));
}

TEST_F(DeveloperMenu, LookingAtEveryPanelAndTabChangesNoSetting) {
    const auto snapshot = [] {
        return ApplicationSettings::ObjectToSettings::ExportSettingsToJson(CustomSettings::Settings());
    };
    // Set before the first snapshot, so a panel that merely by being drawn wrote back a limited
    // value would break the final comparison.
    CustomSettings::Settings().TargetFramerate = 500;
    const std::string before = snapshot();
    for (const DevPanel_PanelBase* panel : Panels()) {
        Open(*panel);
        EXPECT_TRUE(OverlayUser::Find("Bar")) << panel->m_PanelName;
    }
    Open<DevPanel_KilnCapabilities>();
    for (const auto& [tab, text] : {std::pair{"Quality", "Current Quality"},
                                    {"Screen", "DPI"},
                                    {"Paths", "PersistentDataPath"},
                                    {"Device", "Excluded"},
                                    {"GPU", "OpenGL ES"},
                                    {"Graphics", "MaxTextureSize"},
                                    {"External", "manifest"},
                                    {"Defines", "KILN_"}}) {
        m_User.Click(tab);
        EXPECT_TRUE(OverlayUser::Shows(text)) << tab;
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DeveloperMenu, TheBarDragsTheWidthDownToAUsableMinimum) {
    Open<DevPanel_WindowTest>();
    const Kiln::Vector2 bar = *OverlayUser::Find("Bar");
    // The target lies 400 beyond the left edge, so the drag asks for less than the minimum and the
    // width stops at 320.
    m_App.Drag(bar, {-400, bar.y});
    EXPECT_EQ(WidgetStyles::DevPanelWidth(), 320);
}

TEST_F(DeveloperMenu, BothListsOfTheWindowTestEditOneChoiceAndAPressOutsideOnlyCloses) {
    Open<DevPanel_WindowTest>();
    m_User.ClickInRow("RuntimePlatform", "MacEditor");
    m_User.Click("MacPlayer");
    EXPECT_THAT(OverlayUser::Row("Kiln Quality Level"), Contains("MacPlayer"));

    m_User.ClickInRow("Kiln Quality Level", " +");
    ASSERT_TRUE(OverlayUser::Find("WindowsPlayer"));
    // With the list open, this press only closes the list. The row read below is still drawn, so
    // the panel itself stayed open, and its choice is unchanged.
    m_User.Click("Close");
    EXPECT_FALSE(OverlayUser::Find("WindowsPlayer"));
    EXPECT_THAT(OverlayUser::Row("RuntimePlatform"), Contains("MacPlayer"));
}

TEST_F(DeveloperMenu, TheQualityPanelAppliesAtOnceAndStoresOnRequest) {
    Open<DevPanel_GraphicsQuality>();
    m_User.ClickInRow("Anti-Aliasing", "2x");
    m_User.ClickInRow("Anti-Aliasing Editable", "False");
    // Once editing is switched off, this click has no effect and the 2 from the first click
    // remains.
    m_User.ClickInRow("Anti-Aliasing", "8x");
    EXPECT_EQ(Kiln::QualitySettings::Get().antiAliasing, 2);

    m_User.ClickInRow("Kiln Quality Level", " +");
    m_User.Click("SoftLow");
    EXPECT_EQ(Kiln::QualitySettings::Get().CurrentLevel().name, "SoftLow");
    // The engine already has the new level, but the stored index follows only when it is assigned
    // below.
    EXPECT_NE(CustomSettings::Settings().KilnQualityLevelIndex, 5);
    m_User.ScrollTo("Assign To Custom Settings", kBody);
    m_User.Click("Assign To Custom Settings");
    EXPECT_EQ(CustomSettings::Settings().KilnQualityLevelIndex, 5);
}

TEST_F(DeveloperMenu, TheLogIsFilteredByKindAndNothingIsLost) {
    Open<DevPanel_Logging>();
    m_User.Click("Clear");
    Kiln::Log::Info("plain line");
    Kiln::Log::Warning("warning line");
    // Clicking a kind hides its lines, and Invert swaps the hidden with the shown. That the
    // warning comes back proves that filtering leaves the stored entries alone.
    m_User.Click("Warning");
    EXPECT_TRUE(OverlayUser::Shows("plain line"));
    EXPECT_FALSE(OverlayUser::Shows("warning line"));
    m_User.Click("Invert");
    EXPECT_FALSE(OverlayUser::Shows("plain line"));
    EXPECT_TRUE(OverlayUser::Shows("warning line"));
}

TEST_F(DeveloperMenu, TheFrameRateOverlayOutlivesTheSceneUntilACaptureHidesIt) {
    Open<DevPanel_Debugging>();
    // Building the scene anew with the overlay present must leave exactly one overlay, neither
    // lost nor doubled. At 30 frames per second its delta reads 1/30 = 0.0333 seconds.
    BuildScene();
    m_App.Wait(1.2);
    EXPECT_EQ(Kiln::FindComponents<IMGUIWidgets_InstanceFramerate>().size(), 1U);
    EXPECT_TRUE(OverlayUser::Shows("Now: 30.00  Min: 30.00  Max: 30.00  Avg: 30.00  Delta: 0.0333 / 30.00"));
    // The first brackets fetch the callable, the second invoke it to announce a capture.
    ScreenShotManager::CapturePreparing()();
    m_App.Skip();
    EXPECT_FALSE(OverlayUser::Shows("Now:"));
}

TEST_F(DeveloperMenu, ThePickerTakesTheColourUnderThePressAndClampsToTheScreen) {
    Kiln::FindComponent<Kiln::Camera>()->m_Background = Kiln::Colors::kRed;
    auto& example = Open<DevPanel_Example>();
    m_User.ScrollTo("COLOR", {100, 100});
    m_User.Click("COLOR");
    EXPECT_FALSE(OverlayUser::Find("Close"));
    // During picking the menu is hidden, so the press meets the camera's red background; the menu
    // is back once the colour is taken.
    TestApp::Press({1100, 700});
    m_App.Step(2);
    EXPECT_EQ(example.m_Color, Kiln::Colors::kRed);
    EXPECT_TRUE(OverlayUser::Find("Close"));
}

}  // namespace
}  // namespace TarvanicStudios::Features::DeveloperPanels
