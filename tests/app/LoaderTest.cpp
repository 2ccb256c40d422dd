/*
 * Launches the app through its loader and checks which scene it hands over to, and how a key or
 * three fingers stop it so that its buttons appear. The hand-over is recognised by the
 * "FreeMemory" scene, after which the settings name the real destination. Preferences are written
 * between creating the app and launching it, because the loader's choice depends on them.
 */
#include <gmock/gmock.h>

#include "app/startup/Loader.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/platform/Preferences.h"
#include "settings/CustomSettings.h"
#include "support/TestApp.h"

namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

// The "continue" button stands for the whole set.
bool ButtonsAreShown() {
    return Kiln::FindByName("continue") != nullptr;
}

// Calls the button's handler directly, without a pointer, so it can be used while fingers rest on
// the screen. The button must exist.
void Click(std::string_view button) {
    Kiln::FindByName(button)->GetComponent<Kiln::Button>()->Clicked();
}

/// The scene that the loader hands over to.
std::string Destination(TestApp& app, double seconds = 20) {
    // Running out of time gives "nowhere", which some tests expect as proof that the loader was
    // stopped.
    if (!app.WaitUntil([] { return Kiln::Scenes::Current() == "FreeMemory"; }, seconds)) return "nowhere";
    return CustomSettings::Settings().NextSceneName;
}

TEST(Loader, AFirstRunReachesTheDesignerByItself) {
    TestApp app;
    app.Launch();
    EXPECT_EQ(Destination(app), "Designer");
    app.Skip();
    EXPECT_EQ(Kiln::Scenes::Current(), "Designer");
}

TEST(Loader, ALaterRunOpensTheGalleryUnlessADesignWasOpen) {
    for (const auto& [design, scene] : {std::pair{"", "GalleryCached_DeviceSmallTwoColumn"}, {"Cup_1", "Designer"}}) {
        TestApp app{Kiln::Device::Phone()};
        // Without this the launch would count as a first run, which leads to the designer.
        Kiln::Preferences::SetText("PROJECT_ProjectFirstRun", "False");
        Kiln::Preferences::SetText("PROJECT_LastTrophyProjectFileName", design);
        app.Launch();
        TestApp::Press({10, 10});
        // One second instead of the usual twenty, so the loader passes only if the touch really
        // cut its wait short.
        EXPECT_EQ(Destination(app, 1), scene) << "a finger skips the wait";
    }
}

TEST(Loader, TabStopsItEarlyOnButNotLate) {
    TestApp app;
    app.Launch();
    app.PressKey(Kiln::Key::Tab);
    EXPECT_EQ(Destination(app, 5), "nowhere");
    EXPECT_TRUE(ButtonsAreShown());

    app.Restart();
    app.Launch();
    // The duration runs down as the loader waits; below this mark Tab no longer stops it.
    ASSERT_TRUE(app.WaitUntil([] { return Kiln::FindComponent<Tarvanic::Orivale::Loader>()->m_Duration < 0.45F; }));
    app.PressKey(Kiln::Key::Tab);
    EXPECT_FALSE(ButtonsAreShown());
}

TEST(Loader, TheButtonsDebugResetAndGoOnOnlyOnce) {
    TestApp app;
    Kiln::Preferences::SetText("DESIGNER_STATES_SnapToGrid", "False");
    app.Launch();
    app.PressKey(Kiln::Key::Tab);
    auto& settings = CustomSettings::Settings();
    // Nine clicks must leave debug mode off and the tenth must turn it on.
    for (int press = 1; press <= 10; ++press) {
        Click("debug");
        EXPECT_EQ(settings.EnableAppDebugMode, press == 10);
    }
    Click("reset settings");
    Click("continue");
    // The reset brings back snapping, which was stored as off, but keeps the debug mode just
    // switched on.
    EXPECT_TRUE(settings.SnapToGrid && settings.EnableGalleryShareMode && settings.EnableAppDebugMode);
    EXPECT_EQ(Destination(app), "Designer");
    EXPECT_EQ(app.CountLogged("DeleteOldTrophyFiles"), 1);
}

TEST(Loader, OnATabletTheFingersThatStoppedItPressNothing) {
    TestApp app{Kiln::Device::Tablet()};
    app.Launch();
    for (int finger = 0; finger < 3; ++finger) TestApp::Press({10 + 50 * finger, 400}, finger);
    app.Skip();
    ASSERT_TRUE(ButtonsAreShown());
    Click("continue");
    EXPECT_EQ(Destination(app, 1), "nowhere");

    // Finger 0 stays down. Lifting the other two is enough for the buttons to work.
    for (int finger = 1; finger < 3; ++finger) TestApp::Release({10 + 50 * finger, 400}, finger);
    app.Skip(2);
    Click("continue");
    EXPECT_EQ(Destination(app), "Designer");
}

}  // namespace
