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
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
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
constexpr int kDaylight = 1;
constexpr int kArena = 3;
constexpr int kHall = 4;
constexpr int kAurora = 5;

/// Seeds the random values before the app is made, so that the occlusion's noise, and so the picture, is the same
/// in every run.
struct SameNoise {
    SameNoise() { Random::Seed(20261229); }
};

/// The cup example in the photo studio, as it opens.
class StudioPicture : public testing::Test, private SameNoise, protected DesignerApp {
protected:
    explicit StudioPicture(Device device = Device::Desktop(), Vector2Int size = {640, 400})
        : DesignerApp(device, size) {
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

    /// The camera's ray through this point of the picture as the floor reflects it, from the floor up.
    static std::optional<Ray> Reflected(Vector2 point) {
        const Ray ray = Camera::Main()->ScreenPointToRay(point);
        if (ray.direction.y >= 0) return std::nullopt;
        const Vector3 floor = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
        const Vector3 up{ray.direction.x, -ray.direction.y, ray.direction.z};
        return Ray(floor + up * 0.01F, up);
    }

    /// Where the floor's mirror at this point of the picture shows the design.
    static std::optional<RaycastHit> Mirrored(Vector2 point) {
        const auto ray = Reflected(point);
        auto hit = ray ? Raycast(*ray) : std::nullopt;
        if (!hit || !hit->object->GetComponentInParent<AtomElement>()) return std::nullopt;
        return hit;
    }

    std::vector<Vector3> Colors(const std::vector<Vector2>& points) {
        Screenshot();
        std::vector<Vector3> colors;
        for (const Vector2& point : points) colors.push_back(Pixel(point).Rgb());
        return colors;
    }
};

/// The cup as the studio opens it on a desktop's screen.
class DesktopStudioPicture : public StudioPicture {
protected:
    DesktopStudioPicture() : StudioPicture(Device::Desktop(), {1280, 800}) {}
};

/// The cup on a phone, where the floor's mirror is drawn smaller than the screen.
class PhoneStudioPicture : public StudioPicture {
protected:
    PhoneStudioPicture() : StudioPicture(Device::Phone(), {1280, 600}) {}
};

float Brightness(const Vector3& color) {
    return (color.r + color.g + color.b) / 3;
}

TEST_F(StudioPicture, TheMirroredCupTakesItsFinishsHueInEveryFacet) {
    // Every pixel: a dark finish in the hall mirrors faintly, and mostly the cup's underside, whose faces lie in the
    // corners between its rows. Each pixel where the mirror shows a face, but not at a grazing angle to the ray that
    // the mirror sees it along, where every metal turns white.
    std::vector<Vector2> ground;
    for (const Vector2& point : Grid(1)) {
        if (ShowsTheDesign(point)) continue;
        const auto face = Mirrored(point);
        if (face && glm::dot(face->normal, -Reflected(point)->direction) > 0.35F) ground.push_back(point);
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
            // Where a face mirrors the key light, its glint is white, in the floor as on the cup itself.
            EXPECT_LE(astray, reflected / 40) << where << ": " << astray << " of " << reflected << " are grey or blue";
        }
    }
}

// The mirror shows the design as it is seen from below the floor, lit from where the light is: the key light reaches
// no face that looks down and away from it, in the reflection as elsewhere.
TEST_F(StudioPicture, TheMirrorShowsTheFacesThatLookDownOutOfTheKeyLight) {
    auto& light = *Ref<Light>(FindComponent<Light>());
    const Vector3 toLight = -light.Transform().Forward();
    std::vector<Vector2> undersides;
    for (const Vector2& point : Grid(1)) {
        // Away from the design itself, whose own light the picture's effects may spread a little, and inside a
        // mirrored face, since the mirror's picture is softened over a few of its texels.
        const auto hit = Mirrored(point);
        if (!hit || hit->normal.y > -0.3F || glm::dot(hit->normal, toLight) > -0.05F) continue;
        const auto inside = [&](Vector2 step) {
            const auto beside = Mirrored(point + step);
            return !ShowsTheDesign(point + step * 6.0F) && beside && glm::dot(beside->normal, hit->normal) > 0.999F;
        };
        if (inside({-1, 0}) && inside({1, 0}) && inside({0, -1}) && inside({0, 1})) undersides.push_back(point);
    }
    ASSERT_GT(undersides.size(), 300U);
    // Porcelain's white body shows the key light wherever it falls.
    Choose(kPorcelain, kStudio);
    Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
    const std::vector<Vector3> lit = Colors(undersides);
    const float intensity = light.m_Intensity;
    light.m_Intensity = 0;
    const std::vector<Vector3> unlit = Colors(undersides);
    light.m_Intensity = intensity;
    float added = 0;
    for (std::size_t i = 0; i < undersides.size(); ++i) added += Brightness(lit[i] - unlit[i]);
    added = added / static_cast<float>(undersides.size()) * 255;
    std::printf("the key light adds %.2f of 255 to %zu mirrored points of faces that look down\n", added,
                undersides.size());
    EXPECT_LT(added, 1.0F);
}

// The blur's two ends show the levels of detail that are their shares of half the count of the environment
// cubemap's levels, from that cubemap, and at the default the sky keeps its shapes, such as the daylight's hills and
// the aurora's band, which a haze 6 to 15 of 255 away from the sharpest sky hides.
TEST_F(StudioPicture, TheSkyShowsItsShareOfHalfTheEnvironmentsLevels) {
    Find<EnvironmentManager>().SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Skybox);
    std::vector<Vector2> sky;
    for (const Vector2& point : Grid(2)) {
        if (point.x > 70 && point.y > 40 && !ShowsTheDesign(point)) sky.push_back(point);
    }
    ASSERT_GT(sky.size(), 20000U);
    Material& material = *RenderSettings::Get().sky.Get();
    const auto meanDifference = [](const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        float sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i) sum += Brightness(glm::abs(a[i] - b[i]));
        return sum / static_cast<float>(a.size()) * 255;
    };

    for (int environment = 0; environment < 6; ++environment) {
        Choose(kGold, environment);
        material.Set("_LodLevel", 0.0F);
        const std::vector<Vector3> sharpest = Colors(sky);
        std::vector<float> lost;
        for (const auto [blur, level] : {std::pair{0.45F, 1.8F}, std::pair{0.6F, 2.4F}}) {
            Find<IFXX_Background>().SetEnvironmentLodValue(blur);
            const std::shared_ptr<Texture>& cubemap = RenderSettings::Get().environment.Get();
            EXPECT_EQ(material.Get<std::shared_ptr<Texture>>("_Tex"), cubemap);
            ASSERT_EQ(cubemap->MipCount(), 9);  // half of it, rounded down, is 4
            EXPECT_FLOAT_EQ(material.Get<float>("_LodLevel"), level) << "environment " << environment;
            lost.push_back(meanDifference(Colors(sky), sharpest));
            std::printf("environment %d at %.2f: the sky differs by %.2f of 255 from its sharpest\n", environment, blur,
                        lost.back());
        }
        EXPECT_LT(lost[0], 4) << "environment " << environment;
        EXPECT_GT(lost[1], lost[0] + 1) << "environment " << environment;
    }
}

TEST_F(StudioPicture, PorcelainIsAWhiteBodyUnderAClearGlaze) {
    struct Point {
        Vector2 at;
        float height;
        float facing;  ///< n·v: 1 head-on, towards 0 at grazing angles
    };
    std::vector<Point> design;
    const Vector3 eye = Camera::Main()->Transform().Position();
    for (const Vector2& point : Grid(2)) {
        const auto hit = Raycast(Camera::Main()->ScreenPointToRay(point));
        if (!hit || !hit->object->GetComponentInParent<AtomElement>()) continue;
        design.push_back({point, hit->point.y, glm::dot(hit->normal, glm::normalize(eye - hit->point))});
    }
    ASSERT_GT(design.size(), 1000U);
    std::vector<Vector2> points;
    for (const Point& point : design) points.push_back(point.at);
    const auto mean = [](const std::vector<Vector3>& colors) {
        Vector3 sum{};
        for (const Vector3& color : colors) sum += color;
        return sum / static_cast<float>(colors.size()) * 255.0F;
    };

    // The lower half of the bowl, from its foot at 7 to its middle, in the studio: the body reads white.
    Choose(kPorcelain, kStudio);
    const std::vector<Vector3> glazed = Colors(points);
    std::vector<Vector3> lowerBowl;
    for (std::size_t i = 0; i < design.size(); ++i) {
        if (design[i].height > 7 && design[i].height < 10.5F) lowerBowl.push_back(glazed[i]);
    }
    ASSERT_GT(lowerBowl.size(), 300U);
    const Vector3 body = mean(lowerBowl);
    std::printf("porcelain's lower bowl in the studio: %.0f %.0f %.0f\n", body.r, body.g, body.b);
    EXPECT_GE(body.r, 180);
    EXPECT_GE(body.g, 175);
    EXPECT_GE(body.b, 168);

    // What the glaze mirrors, seen over a black body: the soft boxes as highlights head-on, and more of the room
    // towards grazing angles.
    const std::shared_ptr<Material>& porcelain = Find<AtomMaterialManager>().GetAtomMaterialByIndex(kPorcelain);
    const auto white = porcelain->Get<Color>("_Color");
    porcelain->Set("_Color", Color{0, 0, 0});
    const std::vector<Vector3> black = Colors(points);
    porcelain->SetKeyword("GLAZE", false);
    const std::vector<Vector3> bare = Colors(points);
    porcelain->SetKeyword("GLAZE", true);
    porcelain->Set("_Color", white);
    std::vector<float> headOn;
    std::vector<float> grazing;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const float mirrored = Brightness(black[i] - bare[i]);
        if (design[i].facing > 0.85F) headOn.push_back(mirrored);
        if (design[i].facing < 0.25F) grazing.push_back(mirrored);
    }
    ASSERT_GT(grazing.size(), 150U);
    const auto average = [](const std::vector<float>& values) {
        float sum = 0;
        for (const float value : values) sum += value;
        return sum / static_cast<float>(values.size());
    };
    std::ranges::sort(headOn);
    const float highlights = headOn[headOn.size() * 99 / 100];
    std::printf("the glaze mirrors %.3f head-on, %.3f at its brightest 1%%, and %.3f at grazing angles\n",
                average(headOn), highlights, average(grazing));
    EXPECT_GT(highlights, average(headOn) + 0.1F) << "the soft boxes show head-on";
    EXPECT_GT(average(grazing), average(headOn) * 1.6F) << "and the glaze mirrors more towards grazing angles";

    // In daylight too porcelain is not another silver.
    Choose(kSilver, kDaylight);
    const Vector3 silverByDay = mean(Colors(points));
    Choose(kPorcelain, kDaylight);
    const Vector3 porcelainByDay = mean(Colors(points));
    std::printf("by day: porcelain %.0f %.0f %.0f, silver %.0f %.0f %.0f\n", porcelainByDay.r, porcelainByDay.g,
                porcelainByDay.b, silverByDay.r, silverByDay.g, silverByDay.b);
    EXPECT_GE(Brightness(porcelainByDay - silverByDay), 30);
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
// times as often. With the key light, a joint that stands out without it too is held to the same bound. The key light
// is taken off only by shadows, which are far coarser than a joint, so a thin side face that looks towards it is lit
// and may be brighter than the faces beside it: one joint in 40 may stand out with the key light alone.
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
    // Which of the joints stand out.
    const auto standingOut = [&, this](const std::vector<Joint>& where, float tolerance) {
        std::vector<bool> out;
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
            out.push_back(standsOut);
        }
        return out;
    };
    const auto count = [](const std::vector<bool>& out) { return static_cast<int>(std::ranges::count(out, true)); };
    for (const int finish : {kGold, kSilver, kBronze, kSteel, kPorcelain}) {
        for (const int environment : {kStudio, kHall}) {
            Choose(finish, environment);
            Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
            Light& key = *FindComponents<Light>().at(0);
            const float intensity = key.m_Intensity;
            std::vector<bool> around;
            for (const bool lit : {false, true}) {
                key.m_Intensity = lit ? intensity : 0;
                Screenshot();
                const std::vector<bool> seams = standingOut(joints, 4 / 255.0F);
                const int grain = count(standingOut(inside, 4 / 255.0F));
                std::printf(
                    "finish %d, environment %d, %s: %d of %zu joints and %d of %zu points inside faces stand "
                    "out\n",
                    finish, environment, lit ? "with the key light" : "in the light around", count(seams),
                    joints.size(), grain, inside.size());
                const float grainRate = static_cast<float>(grain) / static_cast<float>(inside.size());
                const float allowed =
                    grainRate * static_cast<float>(joints.size()) * 1.25F + 5 + static_cast<float>(joints.size()) / 200;
                if (!lit) {
                    around = seams;
                    EXPECT_LE(count(seams), allowed) << "finish " << finish << ", environment " << environment;
                    continue;
                }
                std::vector<bool> asWithout(seams.size());
                std::vector<bool> ownToTheKey(seams.size());
                for (std::size_t i = 0; i < seams.size(); ++i) {
                    asWithout[i] = seams[i] && around[i];
                    ownToTheKey[i] = seams[i] && !around[i];
                }
                EXPECT_LE(count(asWithout), allowed)
                    << "finish " << finish << ", environment " << environment << ", with the key light as without it";
                EXPECT_LE(count(ownToTheKey), static_cast<float>(joints.size()) / 40)
                    << "finish " << finish << ", environment " << environment << ", lit by the key light";
            }
            key.m_Intensity = intensity;
        }
    }
}

/// Where the design's pixels are in a picture: those in which a gold and a silver picture differ, below the bar and
/// right of the tools.
std::vector<bool> DesignIn(const Bitmap& gold, const Bitmap& silver) {
    std::vector<bool> design(static_cast<std::size_t>(gold.width * gold.height));
    for (int y = 64; y < gold.height - 5; ++y) {
        for (int x = 90; x < gold.width - 5; ++x) {
            bool differs = false;
            for (int c = 0; c < 3; ++c) differs = differs || std::abs(gold.At(x, y)[c] - silver.At(x, y)[c]) > 24;
            design[y * gold.width + x] = differs;
        }
    }
    return design;
}

/// How many of the chosen pixels lie on thin dark lines: a pixel whose brightest channel is under `share` of the
/// darker of the pixels five to either side of it, across or along, where that one is above 60.
int OnThinDarkLines(const Bitmap& picture, const std::vector<bool>& chosen, float share) {
    const auto brightest = [&](int x, int y) {
        const std::uint8_t* rgb = picture.At(x, y);
        return std::max({rgb[0], rgb[1], rgb[2]});
    };
    int lines = 0;
    for (int y = 5; y < picture.height - 5; ++y) {
        for (int x = 5; x < picture.width - 5; ++x) {
            if (!chosen[y * picture.width + x]) continue;
            bool onALine = false;
            for (const Vector2Int& step : {Vector2Int{5, 0}, Vector2Int{0, 5}}) {
                const int sides = std::min(brightest(x - step.x, y - step.y), brightest(x + step.x, y + step.y));
                onALine = onALine || (sides > 60 && brightest(x, y) < share * static_cast<float>(sides));
            }
            lines += onALine;
        }
    }
    return lines;
}

// Where shapes meet, a face in a crevice takes what the design around it sends back, so that a joint reads as the
// finish a little darker rather than as a crack. Lit as open faces, the joints leave about 1,460 pixels on thin dark
// lines (under 55% of their sides) over these six pictures, and half as many again may show; left near black, they
// leave over 4,600.
TEST_F(DesktopStudioPicture, TheJointsShowAsNoDarkSlits) {
    int lines = 0;
    for (const int environment : {kStudio, kArena, kAurora}) {
        Choose(kGold, environment);
        Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
        const Bitmap gold = Screenshot();
        Choose(kSilver, environment);
        const Bitmap& silver = Screenshot();
        const std::vector<bool> design = DesignIn(gold, silver);
        const int goldLines = OnThinDarkLines(gold, design, 0.55F);
        const int silverLines = OnThinDarkLines(silver, design, 0.55F);
        const auto shown = std::ranges::count(design, true);
        std::printf("environment %d: %d and %d of %td pixels of the design on thin dark lines, in gold and silver\n",
                    environment, goldLines, silverLines, shown);
        ASSERT_GT(shown, 100000);
        lines += goldLines + silverLines;
    }
    EXPECT_LE(lines, 2200);
}

// Two places where the joints of the cup look out at little light: steel by the aurora's dark sky, and the underside
// of the bowl, seen from below in the floor's mirror, where its crevices open towards the floor. Lit as faint lines,
// each shows about 300 pixels on thin dark lines (in the mirror, under 80% of their sides). Where a crevice takes its
// light from the dark it opens to, steel by the aurora shows some 900, as cracks between the lower staves, and
// porcelain's reflection in the studio, at the mirror's usual 0.8, some 1,300, as dark arcs and dashes. Gold's
// reflection by daylight shows about 140; dimmed as light before it is shown, some 270, along the joints, the handle
// and the staves seen edge-on.
TEST_F(DesktopStudioPicture, TheJointsShowAsFaintLinesInTheDarkAndInTheFloorsMirror) {
    Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
    Choose(kGold, kAurora);
    const Bitmap gold = Screenshot();
    Choose(kSilver, kAurora);
    const std::vector<bool> design = DesignIn(gold, Screenshot());
    Choose(kSteel, kAurora);
    const int steel = OnThinDarkLines(Screenshot(), design, 0.55F);
    std::printf("steel by the aurora: %d pixels of the design on thin dark lines\n", steel);
    EXPECT_LE(steel, 400);

    struct Mirrored {
        int finish;
        int environment;
        int allowed;
    };
    for (const auto& [finish, environment, allowed] :
         {Mirrored{kPorcelain, kStudio, 600}, Mirrored{kGold, kDaylight, 200}}) {
        // The reflection: the floor's pixels that the mirror changes by more than 24.
        Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
        Choose(finish, environment);
        const Bitmap bare = Screenshot();
        Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0.8F);
        const Bitmap& mirrored = Screenshot();
        std::vector<bool> reflection = DesignIn(bare, mirrored);
        for (std::size_t i = 0; i < reflection.size(); ++i) reflection[i] = reflection[i] && !design[i];
        const int reflected = OnThinDarkLines(mirrored, reflection, 0.8F);
        const auto shown = std::ranges::count(reflection, true);
        std::printf("finish %d, environment %d: %d of %td pixels of the reflection under 80%% of their sides\n", finish,
                    environment, reflected, shown);
        ASSERT_GT(shown, 15000);
        EXPECT_LE(reflected, allowed) << "finish " << finish << ", environment " << environment;
    }
}

}  // namespace

namespace {

// The sides of the steps between the bowl's rows are a pixel or two wide in the mirror's picture. They show there as
// lines that run on across the panels, not as dashes: few points of a line are where one begins. As faint lines, a few
// levels darker than the faces beside them, some 300 points step below their sides by more than 6.
TEST_F(PhoneStudioPicture, TheMirrorShowsTheThinFacesAsUnbrokenLines) {
    Find<AtomMaterialManager>().SetCurrentMaterial(kGold, true);
    Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
    Step(2);
    Screenshot();
    constexpr int kWidth = 1280;
    constexpr int kHeight = 600;
    const auto at = [this](int x, int y) { return Brightness(Pixel({x + 0.5F, y + 0.5F}).Rgb()); };
    // A point of a line across: darker than the picture two pixels above and below it.
    std::vector<bool> line(kWidth * kHeight);
    for (int y = 3; y < kHeight - 3; ++y) {
        for (int x = 3; x < kWidth - 3; ++x) {
            const Vector2 point{x + 0.5F, y + 0.5F};
            if (ShowsTheDesign(point) || !Mirrored(point)) continue;
            line[y * kWidth + x] = at(x, y) < std::min(at(x, y - 2), at(x, y + 2)) - 6 / 255.0F;
        }
    }
    int points = 0;
    int starts = 0;
    for (int y = 3; y < kHeight - 3; ++y) {
        for (int x = 3; x < kWidth - 3; ++x) {
            if (!line[y * kWidth + x]) continue;
            ++points;
            starts += !line[(y - 1) * kWidth + x - 1] && !line[y * kWidth + x - 1] && !line[(y + 1) * kWidth + x - 1];
        }
    }
    std::printf("%d points of lines across the mirrored cup, %d of them where a line begins\n", points, starts);
    ASSERT_GT(points, 250);
    // Unbroken, about one in four; in dashes, one in three.
    EXPECT_LT(starts, points * 2 / 7);
}

}  // namespace
