/*
 * Drives the orbit camera with simulated drags, wheel turns, taps and long presses, then checks
 * its pan, distance and focus. The camera takes time to come to rest, so tests that read its final
 * pose after a gesture wait for it first. Several tests also count the atoms, since a gesture
 * meant for the camera must not place one.
 */
#include <gmock/gmock.h>

#include "editor/interaction/FullScreenInput.h"
#include "editor/interaction/InteractionModeUI.h"
#include "engine/render/Camera.h"
#include "support/DesignerApp.h"
#include "support/Near.h"

namespace {

using namespace Tarvanic::Orivale::Interaction;
using Kiln::Vector2;

constexpr Vector2 kCenter{400, 250};

class OrbitCamera : public testing::Test, public DesignerApp {
protected:
    void DragInMode(InputMode mode, Vector2 offset) {
        Find<InteractionModeUI>().SetInteractionMode(mode);
        Drag(kCenter, kCenter + offset, 20);
        WaitForCamera();
    }
};

TEST_F(OrbitCamera, ADragDoesWhatTheModeSays) {
    // This is 5 away from the origin at 45 degrees of tilt and pan: the height is 5 times 0.7071,
    // and the same length along the ground splits into 2.5 each on x and z.
    EXPECT_THAT(Orbit().Transform().Position(), Near({-2.5f, 3.5355f, -2.5f}, 0.02f));
    DragInMode(InputMode::Select, {100, 0});
    EXPECT_EQ(Orbit().m_Pan, 45);

    DragInMode(InputMode::Rotate, {100, 0});  // an eighth of the screen's width, less the drag threshold
    EXPECT_NEAR(Orbit().m_Pan, 90, 5);
    DragInMode(InputMode::Zoom, {0, 100});
    EXPECT_NEAR(Orbit().m_CamCurrentDistance, 3.3f, 0.2f);
    DragInMode(InputMode::Translate, {100, 0});
    EXPECT_GT(Kiln::Camera::Main()->WorldToScreen({}).x, kCenter.x + 10);  // the scene follows the finger
    EXPECT_FALSE(Orbit().IsUserControlled());
    EXPECT_THAT(Atoms(), testing::IsEmpty());
}

TEST_F(OrbitCamera, ZoomingStopsAtItsLimitsAndHoldsBackTapsForAMoment) {
    for (const auto& [notches, limit] : {std::pair{-10.f, 64.f}, std::pair{10.f, 2.f}}) {
        // Far more turns than the range needs, so the target distance has to be stopped at the
        // limit.
        for (int i = 0; i < 20; ++i) Wheel(kCenter, notches);
        EXPECT_EQ(Orbit().m_TargetCameraDistance, limit);
    }
    Tap(kCenter);
    EXPECT_EQ(Atoms().size(), 0u);
    Wait(0.5);
    Find<FullScreenInput>().SetInputForDesigner();  // again, which must not double the taps
    Tap(kCenter);
    EXPECT_EQ(Atoms().size(), 1u);
}

TEST_F(OrbitCamera, ALongPressMovesInOnAnAtom) {
    // Without this, placing the cube could move the focus before the long press does.
    Settings().AutoFocus = false;
    Use(Tool::Platonic, {1, 0, 0});
    EXPECT_THAT(Orbit().m_CamCurrentPosition, Near({0, 0, 0}));

    Settings().AutoFocus = true;
    const Vector2 onCube = Kiln::Camera::Main()->WorldToScreen({1, 1, 0});
    Press(onCube);
    Wait(1);
    Release(onCube);
    WaitForCamera();
    EXPECT_THAT(Orbit().m_CamCurrentPosition, Near({1, 0.427f, 0}));
    EXPECT_EQ(Orbit().m_CamCurrentDistance, 2);
    // Letting go after a long press must not count as a tap, which would place a second atom.
    EXPECT_EQ(Atoms().size(), 1u);
}

TEST_F(OrbitCamera, ASavedViewComesBackInPerspective) {
    BuildBranchingDesign(20);
    Orbit().CameraCacheViewPoint();
    const Kiln::Vector3 before = Orbit().Transform().Position();
    Orbit().InstantFocusViewPointCustom(0, 90, true, 20, 64);
    // The orthographic size is half of the 20 passed in.
    EXPECT_EQ(Kiln::Camera::Main()->m_OrthographicSize, 10);
    EXPECT_THAT(Orbit().Transform().Forward(), Near(-Kiln::kUp));
    Orbit().CameraRestoreViewPoint();
    EXPECT_FALSE(Kiln::Camera::Main()->m_Orthographic);
    EXPECT_THAT(Orbit().Transform().Position(), Near(before, 0.02f));
}

}  // namespace
