/*
 * Checks the geometry behind the camera against cases small enough to work out by hand: fitting a
 * view, stretching bounds along a light, clipping boxes and bending projections. The fixture's 90
 * degree view makes the half height in sight equal to the depth, and its half width twice that.
 * Boxes hang under one root, which is what the fitting and shadow methods are given, while the
 * fitters at the end find their camera without being handed one.
 */
#include <gmock/gmock.h>

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/camera/CameraBounds.h"
#include "presentation/camera/CameraViewport.h"
#include "presentation/camera/LogCameraCullingMask.h"
#include "presentation/camera/ShadowBounds.h"
#include "presentation/camera/ViewportFitters.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace {

using namespace TarvanicStudios::Features::CameraMethods;
using CameraBounds::eFocusMethod;
using Kiln::Vector3;

/// A camera at the origin with a 90 degree view along +z, on a screen twice as wide as high.
class CameraMaths : public testing::Test {
protected:
    CameraMaths() {
        // The tag makes this the main camera, which the code that takes no camera argument depends
        // on.
        camera.Object().SetTag(Kiln::Camera::kMainTag);
        camera.m_FieldOfView = 90;
        camera.m_Near = 1;
        camera.m_Far = 11;
    }

    Kiln::MeshRenderer& AddBox(const Vector3& min, const Vector3& max) {
        auto mesh = std::make_shared<Kiln::Mesh>();
        // Two opposite corners are enough, since only the bounds of the mesh matter here and
        // nothing is drawn.
        mesh->SetVertices({min, max});
        auto& box = Kiln::CreateObject("Box", &root).AddComponent<Kiln::MeshRenderer>(mesh, nullptr);
        // Disabled on purpose: the fits must count such a renderer all the same.
        box.SetEnabled(false);
        return box;
    }

    TestApp app{Kiln::Device::Desktop(), {800, 400}};
    Kiln::Camera& camera = Kiln::CreateObject("Camera").AddComponent<Kiln::Camera>();
    Kiln::Transform& root = Kiln::CreateObject("Root").Transform();
};

TEST_F(CameraMaths, AFitTakesInDisabledRenderers) {
    AddBox({1, 0, 1}, {2, 1, 2});
    AddBox({1, 3, 1}, {2, 4, 2});
    // With false, disabled renderers are left out, and with none remaining the bounds are empty.
    EXPECT_EQ(CameraBounds::GetRendererBoundsOfRoot(root, false), Kiln::Bounds{});
    Vector3 target;
    float distance = 0;
    CameraBounds::FitViewToScene(camera, root, target, distance, eFocusMethod::Max);
    // Together the boxes reach from {1, 0, 1} to {2, 4, 2}, and this is their centre.
    EXPECT_THAT(target, Near({1.5f, 2, 1.5f}));
    EXPECT_FLOAT_EQ(distance, 3);
    // The length of {1, 2, 2} is 3, and at 90 degrees its half, 1.5, is just in view from a
    // distance of 1.5.
    EXPECT_FLOAT_EQ(CameraBounds::CalculateDistanceToFitScene(camera, {1, 2, 2}, eFocusMethod::Magnitude, 1), 1.5f);

    CameraBounds::FitViewToSceneProjected(camera, root, target, distance, eFocusMethod::Max);
    EXPECT_NEAR(distance, -3, 1e-3f);
    // The projected fit only reports its result and leaves the camera where it was. Focusing,
    // below, does move it and brings the centre of the boxes to the middle of the view.
    EXPECT_THAT(camera.Transform().Position(), Near({0, 0, 0}));
    CameraBounds::FocusCameraOnRoot(camera, root, eFocusMethod::Max, false);
    EXPECT_THAT(camera.WorldToViewport({1.5f, 2, 1.5f}), Near({0.5f, 0.5f, 4.848f}));
}

TEST_F(CameraMaths, ShadowsStretchAlongTheLight) {
    AddBox({0, 1, 0}, {1, 2, 1});
    // The light goes as far along x as it falls, so the top edge at x 1 and height 2 lands at x 3.
    // The bounds grow to there and keep their height.
    EXPECT_EQ(ShadowBounds::CalculateShadowBounds(root, {1, -1, 0}), (Kiln::Bounds{{0, 1, 0}, {3, 2, 1}}));
    // A light that points upwards casts nothing on the ground, so the box keeps its own bounds.
    EXPECT_EQ(ShadowBounds::CalculateShadowBounds(root, Kiln::kUp), (Kiln::Bounds{{0, 1, 0}, {1, 2, 1}}));
    // This variant holds the shadow alone, flat at y 0: the corner at x 0 and height 1 lands at x
    // 1, the one at x 1 and height 2 at x 3.
    EXPECT_EQ(ShadowBounds::CalculateShadowBoundsOriginal(root, {1, -1, 0}), (Kiln::Bounds{{1, 0, 0}, {3, 0, 1}}));
    EXPECT_FLOAT_EQ(ShadowBounds::CalculateShadowDistance({0, 0, -3}, root, {1, -1, 0}), 15);
}

TEST_F(CameraMaths, BoxesAreClippedToTheViewport) {
    bool clipped = false;
    const Kiln::Rect inside =
        CameraViewport::BoundsClippedToViewportRect(camera, {{0, 0, 2}, {2, 1, 4}}, false, clipped, false);
    // The near face at depth 2 decides. There the view reaches 4 to the side and 2 up, so x 2 and
    // y 1 both lie halfway from the middle to the edge, at 0.75.
    EXPECT_THAT(inside.Min(), Near2D({0.5f, 0.5f}));
    EXPECT_THAT(inside.Max(), Near2D({0.75f, 0.75f}));
    EXPECT_FALSE(clipped);
    // This box begins behind the camera, where a plain projection would turn its corners over. It
    // has to be cut and reported as clipped.
    EXPECT_EQ(CameraViewport::BoundsClippedToViewportRect(camera, {{-9, 0, -2}, {0, 1, 4}}, false, clipped, true).x, 0);
    EXPECT_TRUE(clipped);
}

TEST_F(CameraMaths, ProjectionsAreCutAndTilted) {
    const Kiln::Matrix4 view = camera.WorldToCamera();
    const Kiln::Matrix4 topRight = CameraViewport::GetScissorMatrix(camera.Projection(), {0.5f, 0.5f, 0.5f, 0.5f});
    // The point lies at 0.75 of the full view both ways, which is the middle of its top right
    // quarter, so of 100 by 50 it gets 50 and 25.
    EXPECT_THAT(CameraViewport::WorldToScreen(topRight * view, {2, 1, 2}, 100, 50), Near({50, 25, 0.5f}));

    Kiln::Matrix4 oblique = camera.Projection();
    CameraViewport::CalculateObliqueMatrixOrthoOrPerspective(
        oblique, CameraViewport::CameraSpacePlane(camera, {0, 0, 4}, Kiln::Normalized(Vector3(0, 1, 2)), 1, 0));
    std::array<Kiln::Plane, 6> planes;
    CameraViewport::CalculateFrustumPlanes(planes, oblique * view);
    // Plane 4 is the near plane, now tilted. From {0, 0, 4} to this point is {5, 2, -1}, and
    // against the normal's {0, 1, 2} that gives 2 - 2 = 0, so the point lies on it.
    EXPECT_NEAR(planes[4].SignedDistance({5, 2, 3}), 0, 1e-4f);
    for (const Kiln::Plane& plane : planes) EXPECT_GT(plane.SignedDistance({0, 0, 5}), 0);
    EXPECT_THROW(CameraViewport::CalculateFrustumPlanes(std::span(planes).first(5), view), std::invalid_argument);

    EXPECT_NEAR(CameraViewport::GetDepthBufferValueForPosition(11, 1, 11), 1, 1e-6f);
    // The tangent of 45 degrees is 1, and twice as wide makes 2. Its angle of 63.43 degrees,
    // doubled, is the horizontal view.
    EXPECT_NEAR(CameraViewport::FieldOfView_ConvertVerticalToHorizontal(90), 126.87f, 0.01f);
}

TEST_F(CameraMaths, FittersFillTheView) {
    auto& quad = Kiln::CreateObject("Quad").AddComponent<FitQuadPlaneToViewport>();
    EXPECT_THAT(quad.Transform().Position(), Near({0, 0, 10}));
    // At depth 10 the view is 20 high and 40 wide. The canvas below, 400 by 200, fills the same
    // area at a scale of 0.1.
    EXPECT_THAT(quad.Transform().LocalScale(), Near({40, 20, 20}));

    auto& canvas = Kiln::CreateObject("Canvas").AddComponent<Kiln::RectTransform>();
    canvas.SetSizeDelta({400, 200});
    canvas.Object().AddComponent<FitWorldSpaceCanvasToViewport>();
    EXPECT_THAT(canvas.Transform().LocalScale(), Near(Vector3(0.1f)));

    // The quad has to follow the change of projection by itself in the next frame, which the flag
    // for updating per frame allows.
    quad.m_UpdatePerFrame = camera.m_Orthographic = true;
    camera.Object().AddComponent<LogCameraCullingMask>();
    app.Skip();
    EXPECT_THAT(quad.Transform().LocalScale(), Near({20, 10, 10}));
    EXPECT_EQ(app.CountLogged("Camera Culling Mask: Camera  -1"), 1);
}

}  // namespace
