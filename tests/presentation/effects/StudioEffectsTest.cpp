/*
 * Renders a single cube with one effect at a time and reads pixels from the screenshots, so the
 * effects are judged by what reaches the picture. The fixture fixes the quality, the size and the
 * view, because tests address places by pixel or by a projected point. Pixels come from the last
 * screenshot, so a changed effect needs a new one before it can be measured. Where occlusion or
 * the environment changes, a step goes before the picture.
 */
#include <gmock/gmock.h>

#include "editor/project/AppModeController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "presentation/effects/HBAO.h"
#include "presentation/effects/PlanarMirror.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_ShadowStrength.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "presentation/stage/EnvironmentManager.h"
#include "support/DesignerApp.h"

using namespace Kiln;
using namespace Orivale3D::DesignStudio::IFX;
using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

namespace {

/// One cube on the ground at the origin, in the studio without its interface and with every effect off.
class StudioEffects : public testing::Test, protected DesignerApp {
protected:
    StudioEffects() : DesignerApp(Device::Desktop(), {480, 320}) {
        // Pinned, or the profilers would choose by the speed of this machine.
        Settings().User_InteractionQuality = Settings().CapInteractionQuality = eInteractionQuality::High;
        Settings().User_HBAORefreshMode = IFXRefreshMode::Never;
        SetOcclusion(IFXRefreshMode::Never);
        BuildBranchingDesign(1);
        Modes().SetUpForWatchConstruction();
        // The mirror is taken out for the tests that follow, since a reflection would colour the
        // ground they measure.
        Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
        Orbit().InstantFocusViewPointCustom(0, 20, false, 3.5F, 3.5F);
        Screenshot();
    }

    static AppModeController& Modes() { return Find<AppModeController>(); }
    static void SetOcclusion(IFXRefreshMode mode) { Settings().CapIFXHBAORefreshMode = mode; }
    // Projects with the camera as it stands now but reads the last picture, so the two must belong
    // to the same view.
    Color Seen(const Vector3& point) const { return Pixel(Camera::Main()->WorldToScreen(point)); }

    /// The largest step in brightness between neighbours along a row.
    float Sharpness(float y) const {
        float largest = 0;
        // Stops at 478, since each pixel is compared with the next and the last column is 479.
        for (int x = 0; x < 479; ++x) largest = std::max(largest, std::abs(Pixel({x, y}).r - Pixel({x + 1, y}).r));
        return largest;
    }

    // The middle of the cube's front face. The cube has an edge of 1 and stands on the ground, so
    // with y negated this becomes its mirror image.
    static constexpr Vector3 kFace{0, 0.5F, -0.5F};
};

TEST_F(StudioEffects, OcclusionDarkensCreasesInEveryPassAndIsReusedWhileTheViewRests) {
    // Just above the ground at the foot of the front face, where occlusion should gather.
    const Vector3 crease{0, 0.06F, -0.5F};
    const float open = Seen(crease).r;
    SetOcclusion(IFXRefreshMode::Dynamic);
    Step();
    Screenshot();
    EXPECT_LT(Seen(crease).r, open * 0.9F);
    auto& occlusion = Find<HBAO>();
    // With neither view nor settings changed, the occlusion already made is kept and no depth is
    // asked for. Every change of settings in the loop below must end that.
    EXPECT_FALSE(occlusion.NeedsDepth({480, 320}));

    for (int variant = 0; variant < 7; ++variant) {
        occlusion.ApplyPreset(static_cast<HBAO::Preset>(variant));
        occlusion.m_GeneralSettings.Modify([&](HBAO::GeneralSettings& general) {
            general.showType = static_cast<HBAO::ShowType>(variant);
            // The remainder runs through 0, 1, 2 again and again, so the seven variants mix the
            // resolutions with the presets and the ways of showing.
            general.resolution = static_cast<HBAO::Resolution>(variant % 3);
        });
        occlusion.m_ColorBleedingSettings.Modify([&](auto& bleeding) { bleeding.enabled = variant == 2; });
        EXPECT_TRUE(occlusion.NeedsDepth({480, 320}));
        Step();
    }
    // Looked at after all variants have been drawn, so that a shader that fails in any one of them
    // is noticed here.
    EXPECT_EQ(CountLogged("Shader occlusion"), 0);
    occlusion.ApplyPreset(HBAO::Preset::Custom);
    Step();
    EXPECT_FLOAT_EQ(occlusion.Material()->Get<float>("_AOmultiplier"), 3.125F);
}

TEST_F(StudioEffects, AStillFrameReachesTheScreenMultisampledThroughTheEffects) {
    SetOcclusion(IFXRefreshMode::Dynamic);
    Find<IFXX_VignetteController>().SetIntensityAccessor(0.2F);
    Orbit().InstantFocusViewPointCustom(25, 25, false, 3.5F, 3.5F);
    QualitySettings::Get().antiAliasing = 1;
    // Kept as a copy, because from the next screenshot on Pixel reads the multisampled picture.
    const Bitmap stepped = Screenshot();
    QualitySettings::Get().antiAliasing = 4;
    Screenshot();

    const auto red = [](const Bitmap& picture, int x, int y) { return static_cast<int>(picture.At(x, y)[0]); };
    int edges = 0;
    int softened = 0;
    for (int y = 1; y < 319; ++y) {
        for (int x = 1; x < 479; ++x) {
            const int across = std::abs(red(stepped, x + 1, y) - red(stepped, x - 1, y));
            // Takes places with a strong change along the row and little change down the column.
            // That leaves out flat areas, weak edges and edges that run along the row.
            if (across < 90 || std::abs(red(stepped, x, y + 1) - red(stepped, x, y - 1)) > 20) continue;
            ++edges;  // where a steep silhouette crosses the row
            const int low = std::min(red(stepped, x - 1, y), red(stepped, x + 1, y));
            const int high = std::max(red(stepped, x - 1, y), red(stepped, x + 1, y));
            const int seen = static_cast<int>(Pixel({x, y}).r * 255);
            // The colour must lie clearly between its two sides and differ from the stepped
            // picture. Between 60 and 200 only 73 to 187 qualify.
            softened += seen > low + 12 && seen < high - 12 && std::abs(seen - red(stepped, x, y)) > 12;
        }
    }
    // Guards the check below, as a quarter of only a few edges would prove nothing.
    ASSERT_GT(edges, 40);
    EXPECT_GT(softened, edges / 4) << "intermediate colours along the silhouette";
}

TEST_F(StudioEffects, AShadowSeenFromCloseHasASoftEdgeWithoutSteps) {
    // The lines of a grid would cross the rows and be taken for the edge of the shadow.
    Find<EnvironmentManager>().SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::NoGrid);
    Find<IFXX_ShadowStrength>().SetStrengthAccessor(1);
    Orbit().InstantFocusViewPointCustom(20, 80, false, 2, 2);
    Step();
    Screenshot();
    // Along each row, from the right, where the ground turns from light to shadow: it moves evenly from row to row.
    std::vector<float> crossings;
    for (int y = 135; y < 146; ++y) {
        std::vector<float> row;
        for (int x = 0; x < 480; ++x) row.push_back(Pixel({x, y}).g);
        // Halfway between the lit ground at the right end of the row and the darkest pixel of its
        // right half.
        const float half = (row.back() + *std::min_element(row.begin() + 240, row.end())) / 2;
        for (int x = 478; x > 240; --x) {
            if (row[x] < half && row[x + 1] >= half) {
                // Places the crossing between two pixels. With 0.4 and 0.6 around a half of 0.45
                // it lies a quarter of a pixel beyond x. The condition above makes the divisor
                // greater than zero.
                crossings.push_back(static_cast<float>(x) + (half - row[x]) / (row[x + 1] - row[x]));
                break;
            }
        }
    }
    // One for each row from 135 to 145. A row without a crossing would put rows next to each other
    // that are not neighbours, and the kinks would mean nothing.
    ASSERT_EQ(crossings.size(), 11U) << testing::PrintToString(crossings);
    float worstKink = 0;
    for (std::size_t i = 2; i < crossings.size(); ++i) {
        // The second difference: 300, 301, 302 gives 0 for a straight edge, while 300, 300, 301
        // gives 1 for a step and fails.
        worstKink = std::max(worstKink, std::abs(crossings[i] - 2 * crossings[i - 1] + crossings[i - 2]));
    }
    EXPECT_LT(worstKink, 0.5F) << testing::PrintToString(crossings);
}

TEST_F(StudioEffects, OcclusionFollowsTheSilhouettesWithoutSawteethAtEveryQuality) {
    BuildBranchingDesign(12);
    Orbit().DynamicFocusViewPointOblique();
    // The view glides to its new place, and a picture taken on the way would differ from one
    // preset to the next.
    WaitForCamera();
    SetOcclusion(IFXRefreshMode::Dynamic);
    auto& occlusion = Find<HBAO>();
    for (int preset = 0; preset <= static_cast<int>(HBAO::Preset::Custom); ++preset) {
        occlusion.ApplyPreset(static_cast<HBAO::Preset>(preset));
        // Shows the occlusion alone, so that the outlines of the design itself do not count as
        // steps. It is set anew after each preset.
        occlusion.m_GeneralSettings.Modify([](auto& general) { general.showType = HBAO::ShowType::AOOnly; });
        Step();
        Screenshot();
        // A step of a pixel stands out from the average of its neighbours; a smooth fade does not.
        float largest = 0;
        for (int y = 1; y < 319; ++y) {
            for (int x = 1; x < 479; ++x) {
                // The weights are 1, 2, 1 by 1, 2, 1 and add up to 16. A single pixel that differs
                // by 0.2 stands out by 0.15 and fails, and a straight step of 0.4 reaches the
                // limit of 0.1.
                float around = 0;
                for (int i = -1; i <= 1; ++i) {
                    for (int j = -1; j <= 1; ++j)
                        around += Pixel({x + i, y + j}).r * (2 - std::abs(i)) * (2 - std::abs(j));
                }
                largest = std::max(largest, std::abs(Pixel({x, y}).r - around / 16));
            }
        }
        EXPECT_LT(largest, 0.1F) << "preset " << preset;
    }
}

TEST_F(StudioEffects, TheVignetteChangesTheCornersAndSparesTheMiddle) {
    const Color corner = Pixel({2, 2});
    const Color middle = Pixel({240, 160});
    auto& vignette = Find<IFXX_VignetteController>();
    vignette.SetIntensityAccessor(0.3F);
    Screenshot();
    EXPECT_LT(Pixel({2, 2}).r, corner.r / 2);
    EXPECT_NEAR(Pixel({240, 160}).r, middle.r, 0.01F);

    // With black switched off the same strength has to brighten the corners instead.
    vignette.SetVignetteIsBlackAccessor(false);
    Screenshot();
    EXPECT_GT(Pixel({2, 2}).r, 0.7F);
}

TEST_F(StudioEffects, TheMirrorShowsTheDesignInTheGround) {
    const Vector3 image = kFace * Vector3{1, -1, 1};
    // Without the mirror the ground at this place is more blue than red, so the red found
    // afterwards can only come from the reflected cube.
    EXPECT_LT(Seen(image).r, Seen(image).b);
    Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
    Screenshot();
    EXPECT_GT(Seen(image).r, Seen(image).b + 0.1F) << "gold";

    Modes().SetUpForDesigner();
    EXPECT_FALSE(Find<PlanarMirror>().IsEnabled());
}

TEST_F(StudioEffects, TiltShiftBlursTheEdgeAndKeepsTheMiddleSharp) {
    // Both rows are measured before the blur is set, one near the edge and one through the middle
    // of the picture.
    const float edge = Sharpness(8);
    const float middle = Sharpness(160);
    Find<IFXX_TiltShiftController>().SetBlurAreaAccessor(5);
    Screenshot();
    EXPECT_LT(Sharpness(8), edge / 2);
    EXPECT_NEAR(Sharpness(160), middle, 0.02F);
}

TEST_F(StudioEffects, WithoutTheLightTheDesignStillShowsAndTheDesignerGetsItBack) {
    Find<IFXX_ShadowStrength>().SetStrengthAccessor(0);
    // Strength zero switches the whole light off, not just its shadow, so the cube must still be
    // lit in some other way. Going to the designer brings back the light and a shadow of its own
    // strength.
    EXPECT_FALSE(Find<Light>().IsEnabled());
    Screenshot();
    EXPECT_GT(Seen(kFace).r, 0.3F);

    Modes().SetUpForDesigner();
    EXPECT_TRUE(Find<Light>().IsEnabled());
    EXPECT_FLOAT_EQ(Find<Light>().m_ShadowStrength, 0.4F);
}

TEST_F(StudioEffects, AGradeSurvivesACutOffFadeAndARestart) {
    constexpr int kNoir = 7;
    Find<IFXX_ColorGrading>().SwitchGrade(2);
    // Two frames are too few for the fade to end, and the change of mode cuts it off. The index is
    // still 0 then, so a grade is stored only once it has fully faded in.
    Skip(2);
    Modes().SetUpForDesigner();
    Modes().SetUpForPhotoStudio();
    EXPECT_EQ(Settings().IFX_ColourGradingIndex, 0);
    Find<IFXX_ColorGrading>().SwitchGrade(kNoir);
    ASSERT_TRUE(WaitUntil([] { return Settings().IFX_ColourGradingIndex == kNoir; }));

    // After this the stored index is all that is left of the grade, and the studio has to take it
    // up from there.
    Restart();
    OpenDesigner();
    Modes().SetUpForWatchConstruction();
    ASSERT_TRUE(WaitUntil([] { return !Find<IFXX_ColorGrading>().IsAnimating(); }));
    Screenshot();
    // This grade has no colour, so the gold face shows as much red as blue until the reset brings
    // its own colour back.
    EXPECT_NEAR(Seen(kFace).r, Seen(kFace).b, 0.02F);

    Modes().ResetEffects();
    Screenshot();
    EXPECT_GT(Seen(kFace).r, Seen(kFace).b + 0.2F);
    // The constructor took the mirror to 0, so the reset must cover the other effects as well as
    // the grade.
    EXPECT_FLOAT_EQ(Settings().IFX_MirrorIntensity, 0.7F);
}

}  // namespace
