/*
 * Renders a small world under a panel of controls and judges the result by the brightness of
 * single pixels. The fixture builds both and takes a first screenshot; a world point is projected
 * through the camera to find the pixel to read. The tests take a new screenshot after each input
 * before they read again, since an input alone does not renew the picture they look at.
 */
#include <gmock/gmock.h>

#include "app/kit/Controls.h"
#include "app/stage/Finishes.h"
#include "editor/finish/PBRMaterialAsset.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/shapes/PlatonicSolid.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestApp.h"

namespace Kiln {
namespace {

using namespace Orivale::App;
using namespace Tarvanic::Orivale::Primitives;

/// A cube on the ground, lit from the left and seen from above, under a panel with a text, a button that switches the
/// shadow off and a slider for the light's strength.
class FrameTest : public testing::Test {
protected:
    FrameTest() {
        m_App.BuildScene([this] {
            BuildWorld();
            BuildPanel();
        });
        m_App.Screenshot();
    }

    void BuildWorld() {
        m_Camera = CreateObject("Camera").AddComponent<Camera>();
        m_Camera->Transform().SetPosition({0, 5, -3});
        m_Camera->Transform().LookAt({});
        m_Light = CreateObject("Light").AddComponent<Light>();
        m_Light->Transform().SetEulerAngles({45, 90, 0});

        PlatonicDatabase::Build_PlatonicDatabase();
        SceneObject& cube = CreateObject("Cube");
        cube.AddComponent<MeshRenderer>(
            PlatonicDatabase::GetPlatonicData(PlatonicTypes::HexahedronSolid).Get_VisualMesh(),
            MakeFinishes()->m_MaterialData.back().m_PlanarMapping);
        cube.Transform().SetEulerAngles({-90, 0, 0});
        // Read after the cube is turned, because the world bounds depend on the rotation. The
        // height also serves as the distance of the points measured on the floor.
        m_Top = cube.GetComponent<MeshRenderer>()->WorldBounds().max.y;

        const auto floor = std::make_shared<Mesh>();
        floor->SetVertices({{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}});
        floor->SetTriangles({0, 1, 2, 2, 3, 0});
        const auto ground = std::make_shared<Material>(Shader::Load("ground"));
        ground->Set("_Color", Colors::kGrey);
        ground->Set("_GridRadius", 20.0F);
        ground->Set("_GridFadeBorder", 1.0F);
        auto& renderer = CreateObject("Floor").AddComponent<MeshRenderer>(floor, ground);
        renderer.m_Pass = 1;
        renderer.m_CastsShadows = false;
    }

    void BuildPanel() {
        const Widget canvas = CreateObject("Canvas").AddComponent<Canvas>().Object();
        const Widget panel = Box(canvas, "Panel").Pin({}, {}, {140, 140}).Fill(Colors::kBlack).Column(0);
        Text(panel, "<size=60>H</size>").Height(48);
        m_Button = *PushButton(panel, "", "shadow", ButtonStyle::Primary, [this] { m_Light->m_ShadowStrength = 0; });
        m_Slider = *SliderBar(panel, "light", 0, 1);
        // Set before the handler is subscribed, so the starting value cannot reach the light and
        // its intensity stays as it was created.
        m_Slider->SetValue(1);
        m_Slider->ValueChanged.Subscribe([this](float value) { m_Light->m_Intensity = value; });
    }

    // The green channel alone stands for brightness.
    float BrightnessAt(const Vector3& point) const { return m_App.Pixel(m_Camera->WorldToScreen(point)).g; }
    // This point and the sunlit one lie on the floor at equal distances to the right and left of
    // the centre. Light that falls at 45 degrees throws a shadow as long as its caster is high, so
    // the right point is covered and the left one is not.
    float Shadowed() const { return BrightnessAt({m_Top, 0, 0}); }
    float Sunlit() const { return BrightnessAt({-m_Top, 0, 0}); }

    TestApp m_App{Device::Desktop(), {640, 400}};
    Ref<Camera> m_Camera;
    Ref<Light> m_Light;
    Ref<Button> m_Button;
    Ref<Slider> m_Slider;
    float m_Top = 0;
};

TEST_F(FrameTest, TheCanvasLiesOverALitAndShadowedMeshAndItsControlsChangeThePicture) {
    const float litTop = BrightnessAt({0, m_Top, 0});
    EXPECT_GT(litTop, 0.4F);
    EXPECT_LT(Shadowed(), Sunlit() / 2);
    // A point inside the panel of 140 by 140, so the canvas and not the world must show there.
    EXPECT_EQ(m_App.Pixel({130, 130}), Colors::kBlack);

    m_App.Tap(m_Button->Frame().ScreenRect().Center());
    m_App.Screenshot();
    EXPECT_NEAR(Shadowed(), Sunlit(), 0.02F);

    // The drag ends in the window's corner, beyond the end of the slider, and so pulls the light's
    // strength down.
    m_App.Drag(m_Slider->Frame().ScreenRect().Center(), {0, 0});
    m_App.Screenshot();
    EXPECT_LT(BrightnessAt({0, m_Top, 0}), litTop / 2);
}

TEST_F(FrameTest, TheEdgesOfLettersAreAtMostOnePixelWide) {
    int solid = 0;
    int partial = 0;
    for (int x = 0; x < 140; ++x) {
        const float brightness = m_App.Pixel({x, 130}).g;  // through both stems of the H
        // Above 0.9 a pixel counts as solid and from there down to 0.05 as partial; darker ones
        // are background.
        solid += brightness > 0.9F ? 1 : 0;
        partial += brightness > 0.05F && brightness <= 0.9F ? 1 : 0;
    }
    // Two stems have four edges, so edges of at most one pixel give no more than four partial
    // pixels. The lower bound on solid ones keeps a missing letter from passing.
    EXPECT_GE(solid, 8);
    EXPECT_LE(partial, 4);
}

}  // namespace
}  // namespace Kiln
