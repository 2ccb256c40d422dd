#include <gmock/gmock.h>

#include "editor/combiner/ContactShade.h"
#include "editor/combiner/PrimitiveContainer.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/render/Mesh.h"
#include "support/DesignerApp.h"

namespace {

using namespace Tarvanic::Orivale::Primitives;
using Kiln::Vector3;

class ContactShades : public testing::Test, public DesignerApp {
protected:
    static const Kiln::Mesh& Cube() {
        return *PlatonicDatabase::GetPlatonicData(Shape::HexahedronSolid).Get_VisualMesh();
    }
    static float Side() { return Cube().LocalBounds().Size().x; }

    /// The weight of each face of a cube at the origin, by its outward normal, with another cube, `size` times as
    /// large, at `other`.
    static std::map<std::string, int> FacesBeside(std::optional<Vector3> other, float size = 1) {
        std::vector<ContactShade::Solid> solids{{&Cube(), glm::identity<Kiln::Matrix4>()}};
        if (other) {
            const Kiln::Matrix4 there = glm::translate(glm::identity<Kiln::Matrix4>(), *other * Side());
            solids.push_back({&Cube(), glm::scale(there, Vector3(size))});
        }
        const ContactShade shade(solids, 1);
        std::vector<std::vector<std::uint8_t>> open(1, std::vector<std::uint8_t>(Cube().Vertices().size()));
        shade.ShadeFirst(open);
        std::map<std::string, int> faces;
        const std::array<std::pair<Vector3, const char*>, 6> names{{{{1, 0, 0}, "+x"},
                                                                    {{-1, 0, 0}, "-x"},
                                                                    {{0, 1, 0}, "+y"},
                                                                    {{0, -1, 0}, "-y"},
                                                                    {{0, 0, 1}, "+z"},
                                                                    {{0, 0, -1}, "-z"}}};
        for (std::size_t v = 0; v < open[0].size(); ++v) {
            for (const auto& [normal, name] : names) {
                if (glm::dot(Cube().Normals()[v], normal) > 0.99F) faces[name] = open[0][v];
            }
        }
        return faces;
    }
};

TEST_F(ContactShades, AFaceIsOpenUnlessItLiesInsideAgainstOrInTheCornerBesideAnotherAtom) {
    ASSERT_EQ(Cube().Normals().size(), Cube().Vertices().size());
    struct Case {
        const char* name;
        std::optional<Vector3> other;  // in sides of the cube
        std::map<std::string, int> faces;
        float size = 1;
    };
    const std::vector<Case> cases{
        {"alone", {}, {{"+x", 255}, {"-x", 255}, {"+y", 255}, {"-y", 255}, {"+z", 255}, {"-z", 255}}},
        {"far off", Vector3{3, 0, 0}, {{"+x", 255}, {"-x", 255}, {"+y", 255}}},
        // Side by side: the faces that meet are hidden, and the tops beside each other lie level, so stay open.
        {"side by side", Vector3{1, 0, 0}, {{"+x", 0}, {"-x", 255}, {"+y", 255}, {"-y", 255}, {"+z", 255}}},
        // Sunk halfway into the other: the face inside it is shut, the one away from it open.
        {"sunk in", Vector3{0.5F, 0, 0}, {{"+x", 0}, {"-x", 255}}},
        // Set on top and shifted a little: what shows of the top is a strip in the corner under the other cube.
        {"a sliver of the top", Vector3{0.02F, 1, 0}, {{"+y", 0}, {"-y", 255}, {"-x", 255}}},
        // A step: the other stands a little higher beside it, so the side of the step rises in front of the top.
        {"a step", Vector3{1, 0.03F, 0}, {{"+x", 0}, {"-x", 255}}},
        // Inside a cube twice its size, with the bottoms level: the bottom is one surface with the other's and shows.
        {"flush inside", Vector3{0, 0.5F, 0}, {{"-y", 255}, {"+y", 0}, {"+x", 0}}, 2},
    };
    for (const Case& c : cases) {
        const auto faces = FacesBeside(c.other, c.size);
        for (const auto& [face, expected] : c.faces) {
            EXPECT_EQ(faces.at(face), expected) << c.name << ", face " << face;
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
