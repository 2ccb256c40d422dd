/*
 * Renders a small scene and reads pixels back to check light, shadows, projections, effects and
 * the release of GL objects. The fixture sets up the camera, light, floor and cube; tests change
 * them, draw again and compare colours at points given in world space. Colours are mostly checked
 * against loose bounds, since shading alters them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderTexture.h"
#include "support/Cube.h"
#include "support/Near.h"
#include "support/engine/MainCamera.h"
#include "support/engine/TestEngine.h"

using namespace Kiln;

namespace {

/// A red cube above a white floor, seen from straight above and lit from the left.
class Render : public testing::Test {
protected:
    Render() {
        m_App.BuildScene([this] {
            m_Camera = AddMainCamera(Colors::kBlue);
            m_Camera->Transform().SetPosition({0, 10, 0});
            m_Camera->Transform().SetEulerAngles({90, 0, 0});
            // The light falls to the right and down at 45 degrees, so a shadow lands as far to the
            // right as its caster is high. The cube's centre at height 2 throws its shadow around
            // x = 2 on the floor.
            CreateObject("Light").AddComponent<Light>().Transform().LookAt({1, -1, 0});
            // Scaled by 8 around y = -4, the cube's top face becomes a floor at y = 0 that reaches
            // from -4 to 4.
            AddCube(Colors::kWhite, {0, -4, 0}).Transform().SetLocalScale(Vector3{8});
            m_Cube = AddCube(Colors::kRed, {0, 2, 0});
        });
    }

    static MeshRenderer& AddCube(const Color& color, const Vector3& position) {
        const auto material = std::make_shared<Material>(Shader::Load("planar_mapping"));
        material->Shader().SetMaximumLod(200);
        material->Set("_Color", color);
        auto& cube = CreateObject("Cube").AddComponent<MeshRenderer>(CubeMesh(), material);
        cube.Transform().SetPosition(position);
        return cube;
    }
    // Reads the picture at the place where the camera shows a world point, so the tests take a
    // screenshot first.
    Color Seen(const Vector3& point) { return m_App.Pixel(m_Camera->WorldToScreen(point)); }

    TestEngine m_App{Device::Desktop(), {320, 200}};
    Ref<Camera> m_Camera;
    Ref<MeshRenderer> m_Cube;
};

TEST_F(Render, MeshesAreLitAndTheShadowFollowsItsCaster) {
    m_App.Screenshot();
    EXPECT_THAT(m_App.Pixel({2, 2}).Rgb(), Near(Colors::kBlue.Rgb()));
    // The middle of the cube's top face, at 2 + 0.5. Red is compared with green, which holds
    // however bright the light makes it.
    EXPECT_GT(Seen({0, 2.5F, 0}).r, Seen({0, 2.5F, 0}).g + 0.4F);
    EXPECT_GT(Seen({-2, 0, 0}).g, 0.6F);
    EXPECT_LT(Seen({2, 0, 0}).g, 0.2F);

    m_Cube->Transform().SetPosition({0, 2, 2});
    m_App.Screenshot();
    // The old shadow's place has to be lit again, which shows that the shadow moved along with the
    // cube.
    EXPECT_GT(Seen({2, 0, 0}).g, 0.6F);
    EXPECT_LT(Seen({2, 0, 2}).g, 0.2F);

    m_Cube->Object().SetLayer(Layers::kFirstCustom);
    m_Camera->m_CullingMask = ~Layers::Mask(Layers::kFirstCustom);
    m_App.Screenshot();
    EXPECT_GT(Seen({2, 0, 2}).g, 0.6F) << "what the camera does not draw casts no shadow";
}

TEST_F(Render, ScreenPointsAndRaysAgreeInBothProjections) {
    const Vector3 point{1, 2, 3};
    // An off-centre rectangle shows whether its origin is counted: its middle is at 40 + 200 / 2 =
    // 140, and the point lies to the right of it.
    m_Camera->SetPixelRect({40, 20, 200, 100});
    for (const bool orthographic : {false, true}) {
        m_Camera->m_Orthographic = orthographic;
        const Vector3 screen = m_Camera->WorldToScreen(point);
        EXPECT_GT(screen.x, 140) << "+x is to the right";
        // The way back works only because the screen point's z carries the depth.
        EXPECT_THAT(m_Camera->ScreenToWorld(screen), Near(point));
        const Ray ray = m_Camera->ScreenPointToRay(screen);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), Near(point));
    }
}

// Ignores its source and clears the destination to white, so white pixels show exactly where an
// effect has written.
class Whiten : public ImageEffect {
    void Process(const std::shared_ptr<RenderTexture>&, RenderTexture* destination) override {
        Graphics::SetTarget(destination);
        Graphics::Clear(Colors::kWhite);
    }
};

TEST_F(Render, ARenderOnDemandKeepsToItsRectangleAndIncludesTheEffects) {
    const auto target =
        std::make_shared<RenderTexture>(Vector2Int{64}, RenderTextureOptions{.depth = true, .samples = 16});
    m_Camera->m_Target = target;
    // The first render fills the whole target without the effect. The second, with the effect, is
    // confined to the lower right quarter, so the other corners must still hold the first picture.
    m_Camera->Render();
    m_Camera->Object().AddComponent<Whiten>();
    m_Camera->SetPixelRect({32, 0, 32, 32});
    m_Camera->Render();

    const Bitmap picture = target->ReadPixels();
    EXPECT_EQ(picture.At(63, 0)[0], 255);
    EXPECT_EQ(picture.At(0, 0)[0], 0);
    EXPECT_EQ(picture.At(63, 63)[2], 255);
}

TEST_F(Render, AnEnlargedCaptureAndAProbeLeaveNoGlObjectsBehind) {
    // One frame runs before the count, so that objects made for ordinary drawing are already part
    // of it.
    m_App.Step();
    const int before = GlObject::LiveCount();
    Vector2Int captured;
    // The callback fills in a local variable during a later step, so the size is checked only
    // after those: twice 320 by 200.
    Graphics::CaptureScreen(2, [&](const Bitmap& picture) { captured = {picture.width, picture.height}; });
    auto& probe = CreateObject("Probe").AddComponent<ReflectionProbe>();
    probe.Render();
    EXPECT_EQ(probe.Cubemap()->Width(), probe.m_Size);
    Destroy(probe.Object());

    // Gives the capture and the destroyed probe several frames in which to let go of their GL
    // objects before the count is compared.
    m_App.Step(12);
    EXPECT_EQ(captured, Vector2Int(640, 400));
    EXPECT_EQ(GlObject::LiveCount(), before);
}

}  // namespace
