#include <gmock/gmock.h>

#include "editor/combiner/ContactShade.h"
#include "editor/combiner/PrimitiveContainer.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/project/TrophyProject.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/DesignerApp.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Tarvanic::Orivale::Primitives;
using Kiln::Vector2;
using Kiln::Vector3;
using TarvanicStudios::Features::ApplicationSettings::IFXRefreshMode;
using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;

class ContactShades : public testing::Test, public DesignerApp {
protected:
    static const Kiln::Mesh& Cube() {
        return *PlatonicDatabase::GetPlatonicData(Shape::HexahedronSolid).Get_VisualMesh();
    }
    static float Side() { return Cube().LocalBounds().Size().x; }

    /// The lowest and the highest weight of each face of a cube at the origin, by its outward normal, with another
    /// cube, `size` times as large and turned by `tilt` degrees about z, at `other` (in sides of the first).
    static std::map<std::string, std::pair<int, int>> FacesBeside(std::optional<Vector3> other, float size = 1,
                                                                  float tilt = 0) {
        std::vector<ContactShade::Solid> solids{{&Cube(), glm::identity<Kiln::Matrix4>()}};
        if (other) {
            const Kiln::Matrix4 there = glm::rotate(glm::translate(glm::identity<Kiln::Matrix4>(), *other * Side()),
                                                    glm::radians(tilt), Vector3{0, 0, 1});
            solids.push_back({&Cube(), glm::scale(there, Vector3(size))});
        }
        const ContactShade shade(solids, 1);
        std::vector<std::vector<std::uint8_t>> open(1, std::vector<std::uint8_t>(Cube().Vertices().size()));
        shade.ShadeFirst(open);
        std::map<std::string, std::pair<int, int>> faces;
        const std::array<std::pair<Vector3, const char*>, 6> names{{{{1, 0, 0}, "+x"},
                                                                    {{-1, 0, 0}, "-x"},
                                                                    {{0, 1, 0}, "+y"},
                                                                    {{0, -1, 0}, "-y"},
                                                                    {{0, 0, 1}, "+z"},
                                                                    {{0, 0, -1}, "-z"}}};
        for (std::size_t v = 0; v < open[0].size(); ++v) {
            for (const auto& [normal, name] : names) {
                if (glm::dot(Cube().Normals()[v], normal) < 0.99F) continue;
                const int weight = open[0][v];
                const auto [known, added] = faces.try_emplace(name, weight, weight);
                known->second = {std::min(known->second.first, weight), std::max(known->second.second, weight)};
            }
        }
        return faces;
    }
};

enum class Seen { Open, Dim, Shut };

TEST_F(ContactShades, OnlyAFaceThatLiesWhollyInsideAgainstOrInTheCornerBesideAnotherAtomIsShaded) {
    ASSERT_EQ(Cube().Normals().size(), Cube().Vertices().size());
    struct Case {
        const char* name;
        std::optional<Vector3> other;
        std::map<std::string, Seen> faces;
        float size = 1;
        float tilt = 0;
    };
    const std::vector<Case> cases{
        {"alone", {}, {{"+x", Seen::Open}, {"-x", Seen::Open}, {"+y", Seen::Open}, {"-y", Seen::Open}}},
        {"far off", Vector3{3, 0, 0}, {{"+x", Seen::Open}, {"-x", Seen::Open}, {"+y", Seen::Open}}},
        // Side by side: the faces that meet are hidden, and the tops beside each other lie level, so stay open.
        {"side by side", Vector3{1, 0, 0}, {{"+x", Seen::Shut}, {"-x", Seen::Open}, {"+y", Seen::Open}}},
        // Sunk halfway into the other: the face inside it is shut, the one away from it open.
        {"sunk in", Vector3{0.5F, 0, 0}, {{"+x", Seen::Shut}, {"-x", Seen::Open}}},
        // Set on top and shifted a little: what shows of the top is a strip in the corner under the other cube.
        {"a sliver of the top", Vector3{0.02F, 1, 0}, {{"+y", Seen::Dim}, {"-y", Seen::Open}, {"-x", Seen::Open}}},
        // A step: the other stands a little higher beside it, so the side of the step rises in front of the top.
        {"a step", Vector3{1, 0.03F, 0}, {{"+x", Seen::Dim}, {"-x", Seen::Open}, {"+y", Seen::Open}}},
        // Inside a cube twice its size, with the bottoms level: the bottom is one surface with the other's and shows.
        {"flush inside", Vector3{0, 0.5F, 0}, {{"-y", Seen::Open}, {"+y", Seen::Shut}, {"+x", Seen::Shut}}, 2},
        // A smaller cube on top, in the middle or in a corner: the ledge it leaves stays open all over.
        {"a smaller one on top", Vector3{0, 0.75F, 0}, {{"+y", Seen::Open}, {"+x", Seen::Open}}, 0.5F},
        {"a smaller one in a corner", Vector3{0.25F, 0.75F, 0.25F}, {{"+y", Seen::Open}, {"+x", Seen::Open}}, 0.5F},
        {"a small one on top", Vector3{0.3F, 0.55F, 0}, {{"+y", Seen::Open}}, 0.1F},
        // Sunk into a large block whose top slopes a little, with its own top just above it: the two tops meet in a
        // valley far too shallow to be a corner, so the top stays open, while what shows of a side is a step.
        {"just above a sloping top", Vector3{0, -3.52F, 0}, {{"+y", Seen::Open}, {"-x", Seen::Dim}}, 8, 3},
    };
    for (const Case& c : cases) {
        const auto faces = FacesBeside(c.other, c.size, c.tilt);
        for (const auto& [face, expected] : c.faces) {
            const auto [lowest, highest] = faces.at(face);
            if (expected == Seen::Open) EXPECT_EQ(lowest, 255) << c.name << ", face " << face;
            if (expected == Seen::Shut) EXPECT_EQ(highest, 0) << c.name << ", face " << face;
            if (expected == Seen::Dim) {
                EXPECT_LT(highest, 128) << c.name << ", face " << face;
                EXPECT_GT(highest, 0) << c.name << ", face " << face << " shows, so it is not shut";
            }
        }
    }
}

TEST_F(ContactShades, AnEraseShadesTheAtomsAroundItAsAFreshLoadDoes) {
    // A row of cubes that touch, each a little higher than the last, so that every joint leaves a step.
    auto& design = Design();
    std::vector<Kiln::SceneObject*> row;
    for (int i = 0; i < 6; ++i) {
        row.push_back(design.AddAtomToRoot({i * 0.58F, i * 0.02F, 0}, Shape::HexahedronSolid, Vector3(0.585F)));
    }
    design.LoadAtomComplete();
    WaitForDesign();
    Orbit().RotateCamera({40, 10});
    WaitForCamera();
    design.DeleteAtomChain(row[2]->Transform());
    WaitForDesign();
    const Kiln::Bitmap erased = Screenshot();

    // The same design, shaded afresh from nothing.
    design.RebuildAllPrimitiveCombiners();
    WaitForDesign();
    const Kiln::Bitmap fresh = Screenshot();
    ASSERT_EQ(erased.rgba.size(), fresh.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < erased.rgba.size(); ++i) differing += std::abs(erased.rgba[i] - fresh.rgba[i]) > 2;
    EXPECT_EQ(differing, 0);
}

}  // namespace

/// Gold shapes in the designer, seen from one view.
class Pictures : public testing::Test, public DesignerApp {
protected:
    Pictures() { Find<AtomMaterialManager>().SetCurrentMaterial(0, true); }

    /// The atom placed last, on top of which the next one goes.
    static Vector3 TopOfTheLast() {
        const Kiln::Bounds placed = Atoms().back()->GetComponent<Kiln::MeshRenderer>()->WorldBounds();
        return {placed.Center().x + 0.05F, placed.max.y, placed.Center().z + 0.05F};
    }

    void KeepTheView() {
        Orbit().DynamicFocusViewPoint();
        WaitForCamera();
        Orbit().CameraCacheViewPoint(m_View);
    }

    /// The pixels that show one of the atoms, as they look from the view kept, after the design has been drawn anew.
    std::vector<std::pair<Vector2, Vector3>> Shown(std::span<const Kiln::SceneObject* const> atoms) {
        // The view comes to rest there each time, without the occlusion, which the frame rate turns on and off.
        Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Never;
        WaitForDesign();
        Orbit().RotateCamera({20, 0});
        WaitForCamera();
        Orbit().CameraRestoreViewPoint(m_View);
        WaitForCamera();
        Screenshot();
        std::vector<std::pair<Vector2, Vector3>> seen;
        for (float y = 0.5F; y < 500; ++y) {
            for (float x = 0.5F; x < 800; ++x) {
                const auto hit = Kiln::Raycast(Kiln::Camera::Main()->ScreenPointToRay({x, y}));
                if (hit && std::ranges::find(atoms, &*hit->object) != atoms.end()) {
                    seen.emplace_back(Vector2{x, y}, Pixel({x, y}).Rgb());
                }
            }
        }
        return seen;
    }

    /// Saves the design as a user would, and keeps a copy of the file under this name.
    std::filesystem::path Save(const std::string& name) {
        EXPECT_TRUE(Find<Tarvanic::Orivale::TrophyProject>().SaveTrophy("bars", false));
        std::filesystem::path newest;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            if (entry.path().extension() != ".obz") continue;
            if (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest)) {
                newest = entry.path();
            }
        }
        const std::filesystem::path copy = m_Files.Path() / (name + ".obz");
        std::filesystem::copy_file(newest, copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

    void Open(const std::filesystem::path& file) {
        Find<Tarvanic::Orivale::TrophyProject>().ImportTrophyFile(file.string());
        WaitForDesign();
    }

    static std::vector<const Kiln::SceneObject*> Stack() {
        std::vector<const Kiln::SceneObject*> atoms;
        for (const AtomElement* atom : Atoms()) {
            if (atom->Transform().Position().x < 5) atoms.push_back(&atom->Object());
        }
        return atoms;
    }

    Tarvanic::Orivale::Interaction::CameraController::CameraPropertiesCache m_View;
    TemporaryFolder m_Files;
};

/// Three cubes stacked by taps, each smaller than the one below, so that each leaves an open ledge.
class Bars : public Pictures {
protected:
    Bars() {
        Vector3 top{0.1F, 0, 0.1F};
        for (const int size : {4, 3, 2}) {
            Tools().SetShapeSize(size);
            Use(Tool::Platonic, top);
            top = TopOfTheLast();
        }
        KeepTheView();
    }
};

float Brightest(const Vector3& color) {
    return std::max({color.r, color.g, color.b});
}

TEST_F(Bars, ReopenedTheLedgesStayGold) {
    Open(Save("bars"));
    const auto seen = Shown(Stack());
    ASSERT_GT(seen.size(), 5000U);
    const auto dark = std::ranges::count_if(seen, [](const auto& pixel) { return Brightest(pixel.second) < 0.2F; });
    RecordProperty("near_black_per_mille", std::to_string(dark * 1000 / std::ssize(seen)));
    EXPECT_LE(dark, std::ssize(seen) / 200) << dark << " of " << seen.size() << " gold pixels are near black";
}

// Built by taps, the stack waits in the combiner's cache, drawing itself, until the sixteenth shape merges it. At
// every step it looks as the same design does reopened, when all of it is merged and shaded at once.
TEST_F(Bars, TheStackLooksTheSameWhileItWaitsToBeMergedAsReopened) {
    std::vector<std::vector<std::pair<Vector2, Vector3>>> built;
    std::vector<std::filesystem::path> files;
    const auto step = [&] {
        built.push_back(Shown(Stack()));
        files.push_back(Save("step " + std::to_string(files.size())));
    };
    step();
    for (int i = 0; i < 14; ++i) {
        Design().AddAtomToRoot({8.0F + 1.2F * static_cast<float>(i % 7), 0, 4.0F + 1.2F * static_cast<float>(i / 7)},
                               Shape::HexahedronSolid, Vector3(1));
        WaitForDesign();
        step();
    }
    for (std::size_t k = 0; k < built.size(); ++k) {
        Open(files[k]);
        const auto reopened = Shown(Stack());
        ASSERT_EQ(reopened.size(), built[k].size()) << "step " << k;
        int differing = 0;
        for (std::size_t i = 0; i < reopened.size(); ++i) {
            const Vector3 difference = glm::abs(reopened[i].second - built[k][i].second);
            differing += std::max({difference.r, difference.g, difference.b}) > 2.5F / 255;
        }
        EXPECT_LE(differing, std::ssize(reopened) / 1000)
            << "step " << k << ": " << differing << " of " << reopened.size() << " pixels differ";
    }
}

TEST_F(Pictures, ShapesWaitingInTheCacheAreShadedAsTheyWillBeOnceMerged) {
    // A row of cubes, each a little higher than the last, so that every joint leaves a step in a corner.
    for (int i = 0; i < 6; ++i)
        Design().AddAtomToRoot({i * 0.58F, i * 0.02F, 0}, Shape::HexahedronSolid, Vector3(0.585F));
    KeepTheView();
    Orbit().RotateCamera({40, 10});
    WaitForCamera();
    Orbit().CameraCacheViewPoint(m_View);
    std::vector<const Kiln::SceneObject*> row;
    for (const AtomElement* atom : Atoms()) row.push_back(&atom->Object());
    const auto waiting = Shown(row);
    Open(Save("row"));
    row.clear();
    for (const AtomElement* atom : Atoms()) row.push_back(&atom->Object());
    const auto merged = Shown(row);
    ASSERT_EQ(merged.size(), waiting.size());
    int differing = 0;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const Vector3 difference = glm::abs(merged[i].second - waiting[i].second);
        differing += std::max({difference.r, difference.g, difference.b}) > 2.5F / 255;
    }
    EXPECT_EQ(differing, 0) << differing << " of " << merged.size() << " pixels differ";
}

TEST_F(Pictures, ASmallShapeChangesALargeFaceOnlyNearIt) {
    Settings().MaxPrimitivesPerCache = 1;  // each shape is merged and shaded as soon as it is placed
    Tools().SetShapeSize(4);
    Use(Tool::Platonic, {0, 0, 0});
    const Kiln::SceneObject* large = &Atoms().back()->Object();
    const Kiln::Bounds box = Atoms().back()->GetComponent<Kiln::MeshRenderer>()->WorldBounds();
    KeepTheView();
    const std::array faces{large};
    const auto before = Shown(faces);

    Tools().SetShapeSize(0);
    Use(Tool::Platonic, Vector3{box.Center().x, box.max.y, box.Center().z} + box.Size() * Vector3{0.25F, 0, 0.15F});
    ASSERT_EQ(Atoms().size(), 2U);
    const Kiln::Bounds small = Atoms().back()->GetComponent<Kiln::MeshRenderer>()->WorldBounds();
    const float size = glm::length(small.Size());
    const auto after = Shown(faces);
    std::map<std::pair<float, float>, Vector3> was;
    for (const auto& [pixel, color] : before) was[{pixel.x, pixel.y}] = color;
    int compared = 0;
    int changed = 0;
    for (const auto& [pixel, color] : after) {
        const auto hit = Kiln::Raycast(Kiln::Camera::Main()->ScreenPointToRay(pixel));
        const auto earlier = was.find({pixel.x, pixel.y});
        // The top face, away from its edges, where a pixel takes in the ground too.
        const auto onTop = [&](Vector2 at) {
            const auto there = Kiln::Raycast(Kiln::Camera::Main()->ScreenPointToRay(at));
            return there && &*there->object == large && there->normal.y > 0.99F;
        };
        const bool inside = onTop(pixel) && onTop(pixel + Vector2{2, 0}) && onTop(pixel - Vector2{2, 0}) &&
                            onTop(pixel + Vector2{0, 2}) && onTop(pixel - Vector2{0, 2});
        if (!inside || earlier == was.end() ||
            glm::distance(glm::clamp(hit->point, small.min, small.max), hit->point) <= size) {
            continue;
        }
        ++compared;
        const Vector3 difference = glm::abs(color - earlier->second);
        changed += std::max({difference.r, difference.g, difference.b}) > 2.5F / 255;
    }
    ASSERT_GT(compared, 1000);
    EXPECT_EQ(changed, 0) << changed << " of " << compared << " pixels away from the small shape changed";
}
