#include <algorithm>

#include <gmock/gmock.h>

#include "editor/atoms/AtomElement.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "engine/core/Random.h"
#include "engine/physics/Raycast.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/stage/EnvironmentManager.h"
#include "support/DesignerApp.h"

using namespace Kiln;
using namespace Orivale3D::DesignStudio::IFX;
using TarvanicStudios::Orivale::AtomBehaviours::AtomElement;
using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

namespace {

constexpr int kGold = 0;
constexpr int kSilver = 1;
constexpr int kBronze = 2;
constexpr int kSteel = 3;
constexpr int kPorcelain = 4;
constexpr int kStudio = 0;
constexpr int kHall = 4;

/// Seeds the random values before the app is made, so that the occlusion's noise, and so the picture, is the same
/// in every run.
struct SameNoise {
    SameNoise() { Random::Seed(20261229); }
};

/// The cup example in the photo studio, as it opens.
class StudioPicture : public testing::Test, private SameNoise, protected DesignerApp {
protected:
    StudioPicture() : DesignerApp(Device::Desktop(), {640, 400}) {
        Find<Tarvanic::Orivale::TrophyProject>().ImportTrophyFile(
            Paths::Asset("ExampleTrophies/ExamplesGallery/09_cup.xml").string());
        WaitForDesign();
        Find<AppModeController>().SetUpForPhotoStudio();
        WaitForCamera();
    }

    static void Choose(int finish, int environment) {
        Find<AtomMaterialManager>().SetCurrentMaterial(finish, true);
        Find<EnvironmentManager>().SetValidateEnviornmentIndex(environment);
    }

    /// Every `spacing`th pixel of the picture, in rows.
    static std::vector<Vector2> Grid(int spacing = 4) {
        std::vector<Vector2> points;
        const float first = spacing > 1 ? static_cast<float>(spacing / 2) : 0.5F;
        for (float y = first; y < 400; y += static_cast<float>(spacing)) {
            for (float x = first; x < 640; x += static_cast<float>(spacing)) points.emplace_back(x, y);
        }
        return points;
    }

    static bool ShowsTheDesign(Vector2 point) {
        const auto hit = Raycast(Camera::Main()->ScreenPointToRay(point));
        return hit && hit->object->GetComponentInParent<AtomElement>();
    }

    std::vector<Vector3> Colors(const std::vector<Vector2>& points) {
        Screenshot();
        std::vector<Vector3> colors;
        for (const Vector2& point : points) colors.push_back(Pixel(point).Rgb());
        return colors;
    }
};

float Brightness(const Vector3& color) {
    return (color.r + color.g + color.b) / 3;
}

TEST_F(StudioPicture, TheMirroredCupTakesItsFinishsHueInEveryFacet) {
    // Every pixel: a dark finish in the hall mirrors faintly, and mostly the cup's underside, whose faces lie in the
    // corners between its rows.
    std::vector<Vector2> ground;
    for (const Vector2& point : Grid(1)) {
        if (!ShowsTheDesign(point)) ground.push_back(point);
    }
    for (const int finish : {kGold, kBronze}) {
        for (const int environment : {kStudio, kHall}) {
            Choose(finish, environment);
            Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
            const std::vector<Vector3> bare = Colors(ground);
            Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
            const std::vector<Vector3> mirrored = Colors(ground);
            // What the mirror adds is the reflected cup, over a floor whose colour is the same in both pictures.
            int reflected = 0;
            int astray = 0;
            for (std::size_t i = 0; i < ground.size(); ++i) {
                const Vector3 added = mirrored[i] - bare[i];
                if (Brightness(added) < 0.02F) continue;
                ++reflected;
                astray += added.b > added.r * 0.75F;
            }
            const std::string where =
                "finish " + std::to_string(finish) + ", environment " + std::to_string(environment);
            ASSERT_GT(reflected, 30) << where;
            std::printf("%s: %d of %d reflected points astray\n", where.c_str(), astray, reflected);
            EXPECT_LE(astray, reflected / 200) << where << ": " << astray << " of " << reflected << " are grey or blue";
        }
    }
}

TEST_F(StudioPicture, TheSkyGoesFromSharpToPlainlySoftAcrossTheBlursRange) {
    Find<EnvironmentManager>().SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Skybox);
    std::vector<Vector2> sky;
    for (const Vector2& point : Grid()) {
        if (point.x > 70 && point.y > 40 && !ShowsTheDesign(point)) sky.push_back(point);
    }
    for (const int environment : {kStudio, kHall}) {
        Choose(kGold, environment);
        auto& background = Find<IFXX_Background>();
        background.SetEnvironmentLodValue(0);
        const std::vector<Vector3> sharp = Colors(sky);
        background.SetEnvironmentLodValue(1);
        const std::vector<Vector3> soft = Colors(sky);
        float sum = 0;
        for (std::size_t i = 0; i < sky.size(); ++i) sum += Brightness(glm::abs(sharp[i] - soft[i]));
        const float difference = sum / static_cast<float>(sky.size()) * 255;
        RecordProperty("sky_difference_" + std::to_string(environment), std::to_string(difference));
        std::printf("environment %d: the sky at the blur's two ends differs by %.1f steps of 255 on average\n",
                    environment, difference);
        EXPECT_GT(difference, 5) << "environment " << environment;
    }
}

TEST_F(StudioPicture, PorcelainMirrorsTheStudiosSoftBoxesOverItsWhiteBody) {
    std::vector<Vector2> design;
    std::vector<bool> facingDown;
    for (const Vector2& point : Grid()) {
        const auto hit = Raycast(Camera::Main()->ScreenPointToRay(point));
        if (!hit || !hit->object->GetComponentInParent<AtomElement>()) continue;
        design.push_back(point);
        facingDown.push_back(hit->normal.y < -0.05F);
    }
    ASSERT_GT(design.size(), 1000U);
    const auto brightness = [&](int finish) {
        Choose(finish, kStudio);
        std::vector<float> seen;
        for (const Vector3& color : Colors(design)) seen.push_back(Brightness(color));
        return seen;
    };
    const std::vector<float> silver = brightness(kSilver);
    const std::vector<float> porcelain = brightness(kPorcelain);
    const auto nth = [](std::vector<float> values, std::size_t percent) {
        std::ranges::sort(values);
        return values[values.size() * percent / 100];
    };
    const float body = nth(porcelain, 50);
    const float glints = nth(porcelain, 99);
    const auto lit = std::ranges::count_if(porcelain, [&](float value) { return value > body + 0.12F; });
    EXPECT_GT(body, 0.55F) << "a white body";
    EXPECT_GT(glints, body + 0.16F) << "bright lights";
    EXPECT_GT(lit, std::ssize(porcelain) / 8) << "on many facets";

    // Silver shows where each facet mirrors a soft box; the glaze mirrors the same boxes over the body, on the faces
    // that look down at the floor as well as inside the bowl.
    const float silverLit = nth(silver, 85);
    float mirrored = 0;
    int mirroring = 0;
    std::vector<std::pair<float, float>> below;  // silver's brightness and porcelain's, on the faces that look down
    for (std::size_t i = 0; i < design.size(); ++i) {
        if (silver[i] >= silverLit) {
            mirrored += porcelain[i] - body;
            ++mirroring;
        }
        if (facingDown[i]) below.emplace_back(silver[i], porcelain[i]);
    }
    ASSERT_GT(below.size(), 300U);
    std::ranges::sort(below);
    float brightFifth = 0;
    float darkHalf = 0;
    for (std::size_t i = 0; i < below.size() / 2; ++i)
        darkHalf += below[i].second / static_cast<float>(below.size() / 2);
    const std::size_t fifth = below.size() / 5;
    for (std::size_t i = below.size() - fifth; i < below.size(); ++i) {
        brightFifth += below[i].second / static_cast<float>(fifth);
    }
    mirrored /= static_cast<float>(mirroring);
    std::printf(
        "porcelain: body %.3f, brightest 1%% %.3f, %ld of %zu points lit; %.3f above the body where silver "
        "mirrors a box; on the faces looking down %.3f where silver is brightest against %.3f\n",
        body, glints, static_cast<long>(lit), porcelain.size(), mirrored, brightFifth, darkHalf);
    EXPECT_GT(mirrored, 0.14F) << "the soft boxes that silver shows";
    EXPECT_GT(brightFifth, darkHalf + 0.1F) << "the boxes mirrored on the faces that look down";
}

/// What every pixel of the picture shows: the atom and the face, or nothing. A face's triangles are one face.
struct Facet {
    const SceneObject* atom = nullptr;
    Vector3 normal{};

    bool operator==(const Facet& other) const { return atom == other.atom && glm::dot(normal, other.normal) > 0.9999F; }
};

// A joint stands out where a pixel of it is brighter than every face beside it. In the light around, that may happen
// as often as the finish's own grain makes a pixel inside a face stand out above its face on one side, as a face's last
// pixel is held to the face behind it, and at one joint in 200 besides: a face that stands clear of its neighbours
// anywhere keeps its full light everywhere, so where it runs on as a strip into the corner beside a neighbour, that
// strip may shine, since open faces are never dimmed to hide it. Unshaded, the cup's joints stand out three to five
// times as often. The key light is taken off only by shadows, which are far coarser than a joint, so a thin side face
// that looks towards it is lit and may be brighter than the faces beside it: with it, one joint in 40 may stand out.
// It prints how often each finish's joints stand out.
TEST_F(StudioPicture, NoJointBetweenShapesShinesBrighterThanTheFacesBesideIt) {
    constexpr int kWidth = 640;
    constexpr int kHeight = 400;
    constexpr int kReach = 3;  // how far from a pixel the faces beside it are looked for
    constexpr int kMargin = kReach + 6;
    std::vector<Facet> shown(kWidth * kHeight);
    std::vector<Vector3> points(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto hit = Raycast(Camera::Main()->ScreenPointToRay({x + 0.5F, y + 0.5F}));
            if (hit && hit->object->GetComponentInParent<AtomElement>()) {
                shown[y * kWidth + x] = {&*hit->object, hit->normal};
                points[y * kWidth + x] = hit->point;
            }
        }
    }
    const auto facet = [&](Vector2Int at) { return shown[at.y * kWidth + at.x]; };
    const auto point = [&](Vector2Int at) { return points[at.y * kWidth + at.x]; };
    // A face runs on for three pixels from `at` in the direction of `step`.
    const auto runs = [&](Vector2Int at, Vector2Int step) {
        return facet(at).atom && facet(at + step) == facet(at) && facet(at + step * 2) == facet(at);
    };
    // A joint: the pixels from where one shape's face ends to where the next shape's face begins, at most two apart,
    // with whatever sliver lies between them.
    struct Joint {
        Vector2Int first;
        Vector2Int last;
        Vector2Int step;
        bool oneSided = false;  ///< held only to the face behind it, as where a face meets one much darker
    };
    std::vector<Joint> joints;
    // Each pixel inside a face, held to the face on one side of it only: how often the finish's own grain makes a
    // pixel stand out as a face's last one would.
    std::vector<Joint> inside;
    for (int y = kMargin; y < kHeight - kMargin; ++y) {
        for (int x = kMargin; x < kWidth - kMargin; ++x) {
            for (const Vector2Int& step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                const Vector2Int end{x, y};
                if (!runs(end, -step)) continue;
                if (runs(end, step)) {
                    inside.push_back({end, end, step, true});
                    continue;
                }
                for (int gap = 1; gap <= 3 && facet(end + step) != facet(end); ++gap) {
                    const Vector2Int start = end + step * gap;
                    if (!runs(start, step)) continue;
                    // Shapes that meet there, not one seen past the edge of another.
                    const float pixel = glm::distance(point(end), point(end - step));
                    const bool meet = glm::distance(point(end), point(start)) < pixel * static_cast<float>(gap + 1) * 2;
                    if (facet(start).atom != facet(end).atom && meet) joints.push_back({end, start, step});
                    break;
                }
            }
        }
    }
    ASSERT_GT(joints.size(), 2000U);
    const auto standingOut = [&, this](const std::vector<Joint>& where, float tolerance) {
        int count = 0;
        const auto at = [this](Vector2Int pixel) { return Brightness(Pixel({pixel.x + 0.5F, pixel.y + 0.5F}).Rgb()); };
        // A face carried on `k` steps past its last pixel `edge`, along the slope and the bend of its last three
        // where it rises towards the joint: a face that brightens up to its edge is not a seam.
        const auto carried = [&](Vector2Int edge, Vector2Int inwards) {
            const float p1 = at(edge + inwards);
            const float p2 = at(edge + inwards * 2);
            const float p3 = facet(edge + inwards * 3) == facet(edge + inwards) ? at(edge + inwards * 3) : p2 * 2 - p1;
            const float slope = std::max(p1 - p2, 0.0F);
            const float bend = std::max(p1 - p2 * 2 + p3, 0.0F);
            return
                [=](int k) { return p1 + slope * static_cast<float>(k) + bend * static_cast<float>(k * (k + 1) / 2); };
        };
        // The brightest pixel near `pixel` of a face that reaches it, of those that lie well inside their face, with
        // at least five of their nine the same: a face two pixels wide counts, even on a slant, while a sliver or a
        // seam a pixel wide has three.
        const auto besideIt = [&](Vector2Int pixel, const Joint& joint) {
            float brightest = 0;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const Vector2Int there = pixel + Vector2Int{dx, dy};
                    if (there == pixel || !facet(there).atom) continue;
                    if (joint.oneSided && dx * joint.step.x + dy * joint.step.y >= 0) continue;
                    int same = 0;
                    bool reaches = false;
                    for (int ey = -1; ey <= 1; ++ey) {
                        for (int ex = -1; ex <= 1; ++ex) {
                            same += facet(there + Vector2Int{ex, ey}) == facet(there);
                            reaches = reaches || facet(pixel + Vector2Int{ex, ey}) == facet(there);
                        }
                    }
                    if (same >= 5 && reaches) brightest = std::max(brightest, at(there));
                }
            }
            return brightest;
        };
        for (const Joint& joint : where) {
            const auto a = carried(joint.first, -joint.step);
            const auto b = carried(joint.last, joint.step);
            const int across = static_cast<int>(glm::length(Vector2(joint.last - joint.first)));
            bool standsOut = false;
            int from = 1;
            for (Vector2Int pixel = joint.first; pixel != joint.last + joint.step; pixel += joint.step, ++from) {
                const float faces = joint.oneSided ? a(1) : std::max(a(from), b(across + 2 - from));
                standsOut = standsOut || at(pixel) > std::max(faces, besideIt(pixel, joint)) + tolerance;
            }
            count += standsOut;
        }
        return count;
    };
    for (const int finish : {kGold, kSilver, kBronze, kSteel, kPorcelain}) {
        for (const int environment : {kStudio, kHall}) {
            Choose(finish, environment);
            Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
            Light& key = *FindComponents<Light>().at(0);
            const float intensity = key.m_Intensity;
            for (const bool lit : {false, true}) {
                key.m_Intensity = lit ? intensity : 0;
                Screenshot();
                const int seams = standingOut(joints, 4 / 255.0F);
                const int grain = standingOut(inside, 4 / 255.0F);
                std::printf(
                    "finish %d, environment %d, %s: %d of %zu joints and %d of %zu points inside faces stand "
                    "out\n",
                    finish, environment, lit ? "with the key light" : "in the light around", seams, joints.size(),
                    grain, inside.size());
                const float grainRate = static_cast<float>(grain) / static_cast<float>(inside.size());
                const float allowed = static_cast<float>(joints.size()) / (lit ? 40.0F : 200.0F);
                EXPECT_LE(seams, grainRate * static_cast<float>(joints.size()) * 1.25F + 5 + allowed)
                    << "finish " << finish << ", environment " << environment << (lit ? ", with the key light" : "");
            }
            key.m_Intensity = intensity;
        }
    }
}

}  // namespace
