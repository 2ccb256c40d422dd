/*
 * Drives the settings and inspector panels through the screen and checks the objects they edit.
 * The tests open a panel, find rows and buttons by their text and click them, then look at the
 * settings, the camera's fields or the redrawn text. Panels that inspect a chosen object get it
 * through a field set before they are opened.
 */
#include "devtools/panels/inspectors/DevPanel_BehaviourAdvance.h"
#include "devtools/panels/inspectors/DevPanel_BehaviourInspector.h"
#include "devtools/panels/inspectors/DevPanel_Component.h"
#include "devtools/panels/inspectors/DevPanel_CustomSettings.h"
#include "support/DeveloperMenu.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using Kiln::Camera;
using testing::Contains;

TEST_F(DeveloperMenu, ASavedEditSurvivesARestart) {
    Open<DevPanel_CustomSettings>();
    m_User.ScrollTo("SnapToGrid", kBody);
    m_User.ClickInRow("SnapToGrid", "False");
    m_User.Click("Save");
    m_App.Restart();
    // The scene is built again after the restart, so the value read below has to come from what
    // Save stored.
    BuildScene();
    EXPECT_FALSE(CustomSettings::Settings().SnapToGrid);
}

TEST_F(DeveloperMenu, AnEnumerationIsWrittenOnAChoiceAndItsCaptionFollowsAReset) {
    constexpr const char* kField = "User_UseCompactInterface";
    Open<DevPanel_CustomSettings>();
    m_User.ScrollTo(kField, kBody);
    m_App.Wheel(kBody, -3);
    m_User.ClickInRow(kField, "Auto");
    m_User.Click("Yes");
    // No Save is clicked here: the choice reaches the settings object at once.
    EXPECT_EQ(Core::EnumName(CustomSettings::Settings().User_UseCompactInterface), "Yes");
    m_User.Click("Reset");
    EXPECT_THAT(OverlayUser::Row(kField), Contains("Auto"));
}

TEST_F(DeveloperMenu, TheComponentPanelShowsASectionInPlaceOfItsFirstField) {
    Camera& camera = *Kiln::FindComponent<Camera>();
    Kiln::FindComponent<DevPanel_Component>()->m_ComponentObject = camera;
    camera.m_Background = {0.5F, 0.5F, 0.5F};
    Open<DevPanel_Component>();
    EXPECT_TRUE(OverlayUser::Find("PROJECTION"));
    EXPECT_FALSE(OverlayUser::Find("m_Orthographic"));

    m_User.Click("SolidColor");
    m_User.Click("DepthOnly");
    m_User.Click("Log Object To Console");
    EXPECT_EQ(camera.m_ClearMode, Camera::ClearMode::DepthOnly);
    EXPECT_EQ(camera.m_Background->r, 0.5F);
    EXPECT_EQ(m_App.CountLogged("DevPanel_Component Log\nFalse                - m_ClearMode"), 1);
}

TEST_F(DeveloperMenu, AMissingObjectOrAnEmptyListDrawsAnEmptyBody) {
    Open<DevPanel_BehaviourInspector>();
    ASSERT_TRUE(OverlayUser::Find("m_FieldOfView"));
    // The object goes while the panel is showing it, so the panel has to cope both with losing it
    // between two frames and with being opened without it.
    Kiln::DestroyNow(*Kiln::FindComponent<Camera>());
    m_App.Skip();
    EXPECT_FALSE(OverlayUser::Find("m_FieldOfView"));
    Open<DevPanel_BehaviourInspector>();
    EXPECT_TRUE(OverlayUser::Find("Object is Null"));

    Kiln::FindComponent<DevPanel_BehaviourAdvance>()->m_Selection.m_ComponentObjects.clear();
    Open<DevPanel_BehaviourAdvance>();
    EXPECT_TRUE(OverlayUser::Find("No SceneBehaviours in selection"));
}

TEST_F(DeveloperMenu, TheRecursiveInspectorEditsInsideARecordAndThroughItsPopUp) {
    Camera& camera = *Kiln::FindComponent<Camera>();
    Open<DevPanel_BehaviourAdvance>();
    m_User.Click("SolidColor");
    // Closing the pop-up without a choice keeps the old value; only the second visit, which picks
    // an entry, writes one.
    m_User.Click("Close");
    EXPECT_EQ(camera.m_ClearMode, Camera::ClearMode::SolidColor);
    m_User.Click("SolidColor");
    m_User.Click("Nothing");
    EXPECT_EQ(camera.m_ClearMode, Camera::ClearMode::Nothing);

    EXPECT_FALSE(OverlayUser::Find("width"));
    m_User.Click("Rect");
    m_User.ScrollTo("width", kBody);
    // The row's position is looked up after the scrolling, which may have moved it. The press at x
    // = 550 lands on the control of that row and lowers the value.
    m_User.Click({550, OverlayUser::Find("width").value().y});
    EXPECT_LT(camera.m_Viewport->width, 0.9F);
}

}  // namespace
}  // namespace TarvanicStudios::Features::DeveloperPanels
