/*
 * Drives the whole app through DesignerApp and judges the stage around a design by what it draws
 * and by the state it leaves behind. The look tests switch an environment, finish or highlight,
 * take a picture and compare its colours, either at one middle pixel or at the points where atoms
 * are visible. The others read the render settings, the ground's bounds, the material maps or a
 * probe's position directly. A change made through a manager must be followed by a screenshot or
 * by frames before its effect on the picture can be read.
 */
#include <set>

#include <gmock/gmock.h>

#include "editor/atoms/AtomElement.h"
#include "editor/finish/AtomMaterialManager.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "presentation/stage/CameraPostRender.h"
#include "presentation/stage/DynamicGroundMesh.h"
#include "presentation/stage/EnvironmentManager.h"
#include "presentation/stage/MaterialTextureResourceLoader.h"
#include "presentation/stage/RealtimeReflectionProbeMirror.h"
#include "support/DesignerApp.h"
#include "support/Near.h"

using namespace Kiln;
using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;

namespace {

class Stage : public testing::Test, protected DesignerApp {
protected:
    Stage() : DesignerApp(Device::Desktop(), {640, 400}) {}

    /// The colour in the middle of the view, coarsely.
    std::array<int, 3> Look() {
        // The screenshot has to come first, since Pixel is to read the picture just taken.
        Screenshot();
        // The conversion to integers cuts off the fraction, so a channel of 0.5 becomes 12 and one
        // of 0.53 does too (12.72). Two looks count as different only when a channel falls into
        // another step of 1/24.
        const glm::ivec3 color = Pixel({320, 200}).Rgb() * 24.0F;
        return {color.r, color.g, color.b};
    }

    /// The pixels of a chain's outline, which is far bluer than anything else in the view.
    static int Outlined(const Bitmap& picture) {
        int count = 0;
        // Four entries make one pixel, with red at i and blue at i + 2. With red at 30, a pixel
        // counts from blue 131 upwards, and blue 130 is not enough.
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) count += picture.rgba[i + 2] > picture.rgba[i] + 100;
        return count;
    }
};

TEST_F(Stage, EveryFinishAndEveryEnvironmentLooksDifferent) {
    std::set<std::array<int, 3>> skies;
    auto& environment = Find<EnvironmentManager>();
    environment.SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Skybox);
    // Counts down so that environment 0 is left in place for the finishes compared below.
    for (int index = 5; index >= 0; --index) {
        environment.SetValidateEnviornmentIndex(index);
        skies.insert(Look());
    }
    // A set keeps equal colours once, so six entries mean that no two skies shared a coarse
    // colour.
    EXPECT_EQ(skies.size(), 6U);

    std::set<std::array<int, 3>> finishes;
    BuildBranchingDesign(1);
    // The finishes are told apart by the middle pixel alone, so the camera must be brought to the
    // design before the first of them is looked at.
    Orbit().InstantFocusViewPointCustom(0, 20, false, 3, 3);
    for (int index = 0; index < 5; ++index) {
        Find<AtomMaterialManager>().SetCurrentMaterial(index, true);
        finishes.insert(Look());
    }
    EXPECT_EQ(finishes.size(), 5U);
}

// The sky is drawn from the one environment cubemap held, which an undo keeps and another environment lets go.
TEST_F(Stage, TheSkyIsDrawnFromTheOneEnvironmentHeld) {
    auto& environment = Find<EnvironmentManager>();
    const auto shown = [] { return RenderSettings::Get().sky->Get<std::shared_ptr<Texture>>("_Tex"); };
    environment.SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Skybox);
    // A weak pointer watches the texture without keeping it alive. A shared one here would itself
    // stop the texture from expiring further down.
    std::weak_ptr<Texture> held = shown();
    ASSERT_FALSE(held.expired());
    EXPECT_EQ(held.lock(), RenderSettings::Get().environment.Get());
    Skip();
    environment.SetValidateEnviornmentIndex(Settings().CurrentEnvironmentIndex);  // as an undo does
    // Choosing the current index again must leave the same texture object in the sky. A reload
    // would put a different pointer there.
    EXPECT_EQ(shown(), held.lock());

    environment.SetValidateEnviornmentIndex(Settings().CurrentEnvironmentIndex + 1);
    // Expiry proves that no owner is left, neither the old sky material nor the environment
    // setting.
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(shown(), RenderSettings::Get().environment.Get());
}

/// The mean difference of two pictures of the same points, in steps of 255.
float MeanDifference(const std::vector<Color>& a, const std::vector<Color>& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vector3 gap = glm::abs(a[i].Rgb() - b[i].Rgb());
        sum += (gap.x + gap.y + gap.z) / 3;
    }
    return sum / static_cast<float>(a.size()) * 255;
}

/// The least mean difference between any two of the pictures.
float Closest(const std::vector<std::vector<Color>>& pictures) {
    float closest = 255;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Stopping below i visits each pair once and never compares a picture with itself, which
        // would give 0. Six pictures make 15 pairs, five make 10.
        for (std::size_t j = 0; j < i; ++j) closest = std::min(closest, MeanDifference(pictures[i], pictures[j]));
    }
    return closest;
}

TEST_F(Stage, EachEnvironmentAndEachFinishLightsTheDesignInItsOwnWay) {
    BuildBranchingDesign(40);
    Orbit().DynamicFocusViewPointOblique();
    // The points are worked out once and reused for every picture, so the camera must have come to
    // rest before the rays are cast.
    WaitForCamera();
    std::vector<Vector2> design;  // the points of the picture that show an atom
    // Samples the centre region of each 4 by 4 block: 160 columns by 100 rows, or 16000 rays.
    for (float y = 2; y < 400; y += 4) {
        for (float x = 2; x < 640; x += 4) {
            const auto hit = Raycast(Camera::Main()->ScreenPointToRay({x, y}));
            if (hit && hit->object->GetComponentInParent<AtomElement>()) design.emplace_back(x, y);
        }
    }
    // Keeps the averages meaningful, and stops the test if the design is out of view.
    ASSERT_GT(design.size(), 1000U);
    const auto seen = [&] {
        Screenshot();
        std::vector<Color> colors;
        for (const Vector2& point : design) colors.push_back(Pixel(point));
        return colors;
    };

    std::vector<std::vector<Color>> lit;
    for (int index = 0; index < 6; ++index) {
        Find<EnvironmentManager>().SetValidateEnviornmentIndex(index);
        lit.push_back(seen());
    }
    // The measured value goes into the test report even on success, which shows how much room is
    // left above the threshold.
    RecordProperty("closest_environments", std::to_string(Closest(lit)));
    EXPECT_GE(Closest(lit), 15);

    // The loop above ended on environment 5. One fixed environment for all finishes leaves the
    // finish as the only thing that varies.
    Find<EnvironmentManager>().SetValidateEnviornmentIndex(0);
    std::vector<std::vector<Color>> finished;
    for (int index = 0; index < 5; ++index) {
        Find<AtomMaterialManager>().SetCurrentMaterial(index, true);
        finished.push_back(seen());
    }
    RecordProperty("closest_finishes", std::to_string(Closest(finished)));
    EXPECT_GE(Closest(finished), 12);
}

TEST_F(Stage, BadIndicesFallBackAndTheModeNoneIsApplied) {
    auto& environment = Find<EnvironmentManager>();
    const SceneObject& ground = *Find<DynamicGroundMesh>().m_GroundOuter;
    // The environments run from 0 to 5, so 6 is the first index past the end. It is written
    // straight into the settings, and the call must correct it there as well.
    Settings().CurrentEnvironmentIndex = 6;
    environment.SetEnvironmentByIndex();
    EXPECT_EQ(Settings().CurrentEnvironmentIndex, 0);
    Find<AtomMaterialManager>().SetCurrentMaterial(200, false);
    EXPECT_EQ(Settings().CurrentMaterialIndex, 0);

    // Hiding the ground first matters: the later check that it is active would otherwise pass even
    // if mode 7 had done nothing.
    environment.SwitchEnvironmentMode(0);
    EXPECT_FALSE(ground.IsActive());
    environment.SwitchEnvironmentMode(7);
    EXPECT_TRUE(ground.IsActive());
    EXPECT_EQ(CountLogged("Unknown mode7"), 1);
}

TEST_F(Stage, TheGroundGrowsWithTheDesignUpToItsLimit) {
    const auto& ground = Find<DynamicGroundMesh>();
    Design().AddAtomToRoot({-3, 0, 0}, Shape::HexahedronSolid, Vector3{0.585F});
    EXPECT_EQ(ground.m_InteractiveRadius, 11);
    Design().AddAtomToRoot({20, 0, 0}, Shape::HexahedronSolid, Vector3{0.585F});
    // The atom at 20 lies beyond the radius of 19, so the ground has stopped following the design.
    // The outer mesh then reaches 21 and the shadow 20.
    EXPECT_EQ(ground.m_InteractiveRadius, 19);
    EXPECT_EQ(ground.m_GroundOuter->GetComponent<MeshRenderer>()->WorldBounds().max.x, 21);
    EXPECT_EQ(ground.m_GroundShadow->GetComponent<MeshRenderer>()->WorldBounds().max.x, 20);
}

TEST_F(Stage, TheHighlightOutlinesWhatIsLeftOfItsChain) {
    const auto outlined = [this] { return Outlined(Screenshot()); };
    BuildChain(3);
    auto& highlight = Find<Orivale3D::DesignStudio::IFX::CameraPostRender>();
    highlight.EnableHighlightChain(&Atoms().front()->Object());
    // Removes the last atom while its chain is highlighted; the outline must go on being drawn for
    // the atoms that remain.
    Design().DeleteAtom(Atoms().back()->Transform());
    EXPECT_GT(outlined(), 100);
    highlight.DisableHighlightChain();
    // Exactly zero also confirms that nothing else in this view is blue enough for Outlined to
    // count.
    EXPECT_EQ(outlined(), 0);
}

// Played as the program plays it: the camera rests, so only the highlight can ask for the frame.
TEST_F(Stage, AHighlightGivenAnotherChainShowsItInTheNextFrame) {
    // Reads the screen as Play left it instead of taking a Screenshot, so the count belongs to the
    // played frame.
    const auto outlined = [] { return Outlined(Graphics::ReadScreen()); };
    BuildChain(3);
    auto& highlight = Find<Orivale3D::DesignStudio::IFX::CameraPostRender>();
    highlight.EnableHighlightChain(&Atoms().front()->Object());
    Play(10);
    const int whole = outlined();
    ASSERT_GT(whole, 100);
    highlight.EnableHighlightChain(&Atoms().back()->Object());
    Play();
    const int tip = outlined();
    // The lower bound is needed because an outline that vanished altogether would also be smaller
    // than the whole one.
    EXPECT_GT(tip, 20);
    EXPECT_LT(tip, whole) << "only the tip's chain is outlined";
}

TEST_F(Stage, TestTexturesAreSwappedInAndPutBack) {
    const auto& finishes = Find<AtomMaterialManager>();
    // Looks the texture up afresh at each call, so the same name can yield another texture after a
    // swap.
    const auto map = [&](const char* name) {
        return finishes.GetAtomMaterialByIndex(2)->Get<std::shared_ptr<Texture>>(name);
    };
    const auto original = map("_MetallicGlossMap");
    const MaterialTextureResourceLoader loader{finishes};
    Settings().TextureResourceFormatTest = 2;
    loader.LoadResourceTextures(2);
    EXPECT_LT(map("_MetallicGlossMap")->Width(), map("_BumpMap")->Width());
    loader.RestoreAllMaterials();
    // Compares pointers, so an equal copy of the texture would not do.
    EXPECT_EQ(map("_MetallicGlossMap"), original);
}

TEST_F(Stage, AMirroredProbeFollowsTheCameraBelowTheGround) {
    auto& probe = CreateObject("Probe").AddComponent<ReflectionProbe>();
    probe.Object().AddComponent<RealtimeReflectionProbeMirror>();
    Skip();
    // The factor flips the height alone: a camera at (2, 5, -3) puts the probe at (2, -5, -3).
    EXPECT_THAT(probe.Transform().Position(), Near(Camera::Main()->Transform().Position() * Vector3{1, -1, 1}));
    EXPECT_TRUE(probe.Cubemap());
}

}  // namespace
