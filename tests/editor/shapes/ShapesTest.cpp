/*
 * Pins the geometry of the shape catalogue by comparing a table of expected faces with what
 * PlatonicDatabase builds, for solids and frames alike. ExpectPolygons walks a shape's triangles
 * and matches each to its polygon. The other tests measure the frames' volume, compare two ways of
 * building a cube and check a report of constants. The catalogue tests create a BareWorld and
 * build the database before they read from it.
 */
#include <gmock/gmock.h>

#include "editor/shapes/PlatonicDatabase.h"
#include "editor/shapes/PlatonicValueEquations.h"
#include "editor/shapes/Polyhedra.h"
#include "engine/render/Mesh.h"
#include "support/BareWorld.h"
#include "support/Near.h"

namespace {

using namespace Tarvanic::Orivale::Primitives;
using Kiln::Vector3;

/// Stored designs name faces by triangle index, so each polygon is pinned by its first triangle.
struct Polygon {
    // The polygon runs up to the first triangle of the next one: in PrismTriangle, polygon 2
    // covers triangles 2 to 5, since polygon 3 starts at 6.
    int firstTriangle;
    // Given in the shape's own space. In each row the first polygon faces -z with its centre at
    // the origin: it is the base on which the shape stands.
    Vector3 normal, center, up;
};

// One row serves both the solid and the frame of a shape. Rows are looked up by ShapeOrder, so
// their order matters, and the polygons must be sorted by first triangle and start at 0.
struct Shape {
    std::string name;
    // The rows hold 24 frame vertices for each edge: 6 edges give 144, 30 give 720.
    int triangles, frameVertices, edges;
    std::vector<Polygon> polygons;
};

// clang-format off
const Shape kShapes[] = {
    {"Tetrahedron", 4, 144, 6, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {1, {-0.8165, 0.4714, 0.3333}, {-0.1886, 0.1089, 0.308}, {0.2887, -0.1667, 0.9428}},
        {2, {0.8165, 0.4714, 0.3333}, {0.1886, 0.1089, 0.308}, {-0.2887, -0.1667, 0.9428}},
        {3, {0, -0.9428, 0.3333}, {0, -0.2178, 0.308}, {0, 0.3333, 0.9428}},
    }},
    {"Hexahedron", 24, 288, 12, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {4, {0, -1, 0}, {0, -0.8545, 0.8545}, {0, 0, 1}},
        {8, {-1, 0, 0}, {-0.8545, 0, 0.8545}, {0, 0, 1}},
        {12, {1, 0, 0}, {0.8545, 0, 0.8545}, {0, 0, 1}},
        {16, {0, 1, 0}, {0, 0.8545, 0.8545}, {0, 0, 1}},
        {20, {0, 0, 1}, {0, 0, 1.709}, {0, 1, 0}},
    }},
    {"Octahedron", 8, 288, 12, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {1, {-0.8165, 0.4714, -0.3333}, {-0.3771, 0.2177, 0.3079}, {0.5774, 0.6667, -0.4714}},
        {2, {0, 0.9428, 0.3333}, {0, 0.4355, 0.6158}, {0, 0.3333, -0.9428}},
        {3, {0.8165, 0.4714, -0.3333}, {0.3771, 0.2177, 0.3079}, {-0.5774, 0.6667, -0.4714}},
        {4, {0, -0.9428, -0.3333}, {0, -0.4355, 0.3079}, {0, -0.3333, 0.9428}},
        {5, {-0.8165, -0.4714, 0.3333}, {-0.3771, -0.2177, 0.6158}, {0.5774, -0.6667, 0.4714}},
        {6, {0, 0, 1}, {0, 0, 0.9238}, {0, -1, 0}},
        {7, {0.8165, -0.4714, 0.3333}, {0.3771, -0.2177, 0.6158}, {-0.5774, -0.6667, 0.4714}},
    }},
    {"Dodecahedron", 60, 720, 30, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {5, {0.5257, 0.7236, -0.4472}, {0.4445, 0.6118, 0.4674}, {0.2629, 0.3618, 0.8944}},
        {10, {0.8507, 0.2764, 0.4472}, {0.7192, 0.2337, 1.2236}, {0.4253, 0.1382, -0.8944}},
        {15, {-0.8507, -0.2764, -0.4472}, {-0.7192, -0.2337, 0.4674}, {-0.4253, -0.1382, 0.8944}},
        {20, {0.5257, -0.7236, 0.4472}, {0.4445, -0.6118, 1.2236}, {0.2629, -0.3618, -0.8944}},
        {25, {-0.8507, 0.2764, 0.4472}, {-0.7192, 0.2337, 1.2236}, {-0.4253, 0.1382, -0.8944}},
        {30, {0.8507, -0.2764, -0.4472}, {0.7192, -0.2337, 0.4674}, {0.4253, -0.1382, 0.8944}},
        {35, {0, -0.8944, -0.4472}, {0, -0.7562, 0.4674}, {0, -0.4472, 0.8944}},
        {40, {-0.5257, 0.7236, -0.4472}, {-0.4445, 0.6118, 0.4674}, {-0.2629, 0.3618, 0.8944}},
        {45, {0, 0.8944, 0.4472}, {0, 0.7562, 1.2236}, {0, 0.4472, -0.8944}},
        {50, {-0.5257, -0.7236, 0.4472}, {-0.4445, -0.6118, 1.2236}, {-0.2629, -0.3618, -0.8944}},
        {55, {0, 0, 1}, {0, 0, 1.691}, {0, -1, 0}},
    }},
    {"Icosahedron", 20, 720, 30, {
        {0, {0, 0, -1}, {0, 0, 0}, {0.866, -0.5, 0}},
        {1, {0.5774, -0.7454, -0.3333}, {0.4939, -0.6376, 0.5703}, {0.6455, 0.1667, 0.7454}},
        {2, {0.3568, 0.8727, -0.3333}, {0.3052, 0.7465, 0.5703}, {-0.4671, 0.4757, 0.7454}},
        {3, {0.9342, 0.1273, 0.3333}, {0.7991, 0.1089, 1.1405}, {0.1784, -0.9757, -0.1273}},
        {4, {-0.9342, -0.1273, -0.3333}, {-0.7991, -0.1089, 0.5703}, {-0.1784, -0.6424, 0.7454}},
        {5, {-0.3568, -0.8727, 0.3333}, {-0.3052, -0.7465, 1.1405}, {-0.9342, 0.3333, -0.1273}},
        {6, {-0.5774, 0.7454, 0.3333}, {-0.4939, 0.6376, 1.1405}, {0.7558, 0.6424, -0.1273}},
        {7, {0, 0, 1}, {0, 0, 1.7108}, {-0.866, 0.5, 0}},
        {8, {0, -0.6667, -0.7454}, {0, -0.5703, 0.2178}, {0, -0.7454, 0.6667}},
        {9, {-0.5774, -0.7454, -0.3333}, {-0.4939, -0.6376, 0.5703}, {-0.6455, 0.1667, 0.7454}},
        {10, {0.5774, 0.7454, 0.3333}, {0.4939, 0.6376, 1.1405}, {-0.7558, 0.6424, -0.1273}},
        {11, {0, 0.6667, 0.7454}, {0, 0.5703, 1.493}, {0, 0.7454, -0.6667}},
        {12, {0.5774, 0.3333, -0.7454}, {0.4939, 0.2851, 0.2178}, {0.6455, 0.3727, 0.6667}},
        {13, {0.9342, -0.1273, -0.3333}, {0.7991, -0.1089, 0.5703}, {0.1784, -0.6424, 0.7454}},
        {14, {-0.9342, 0.1273, 0.3333}, {-0.7991, 0.1089, 1.1405}, {-0.1784, -0.9757, -0.1273}},
        {15, {-0.5774, -0.3333, 0.7454}, {-0.4939, -0.2851, 1.493}, {-0.6455, -0.3727, -0.6667}},
        {16, {-0.5774, 0.3333, -0.7454}, {-0.4939, 0.2851, 0.2178}, {-0.6455, 0.3727, 0.6667}},
        {17, {-0.3568, 0.8727, -0.3333}, {-0.3052, 0.7465, 0.5703}, {0.4671, 0.4757, 0.7454}},
        {18, {0.3568, -0.8727, 0.3333}, {0.3052, -0.7465, 1.1405}, {0.9342, 0.3333, -0.1273}},
        {19, {0.5774, -0.3333, 0.7454}, {0.4939, -0.2851, 1.493}, {0.6455, -0.3727, -0.6667}},
    }},
    {"PrismTriangle", 14, 216, 9, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {1, {0, 0, 1}, {0, 0, 1.7094}, {0, 1, 0}},
        {2, {0, -1, 0}, {0, -0.3267, 0.8547}, {-1, 0, 0}},
        {6, {-0.866, 0.5, 0}, {-0.2829, 0.1633, 0.8547}, {0.5, 0.866, 0}},
        {10, {0.866, 0.5, 0}, {0.2829, 0.1633, 0.8547}, {0, 0, -1}},
    }},
    {"PrismPentagon", 30, 360, 15, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {5, {0, 0, 1}, {0, 0, 1.7094}, {-0.9511, 0.309, 0}},
        {10, {0.5877, 0.8091, 0}, {0.3072, 0.4227, 0.8547}, {-0.8091, 0.5877, 0}},
        {14, {0.9511, -0.309, 0}, {0.497, -0.1615, 0.8547}, {0.309, 0.9511, 0}},
        {18, {0, -1, 0}, {0, -0.5226, 0.8547}, {1, 0, 0}},
        {22, {-0.9511, -0.309, 0}, {-0.497, -0.1615, 0.8547}, {0.309, -0.9511, 0}},
        {26, {-0.5877, 0.8091, 0}, {-0.3072, 0.4227, 0.8547}, {-0.8091, -0.5877, 0}},
    }},
    {"HexahedronWedge", 14, 216, 9, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {4, {0, -0.866, 0.5}, {0, -0.4272, 0.74}, {0, 0.5, 0.866}},
        {8, {-1, 0, 0}, {-0.8545, 0, 0.4933}, {0, 0, 1}},
        {9, {1, 0, 0}, {0.8545, 0, 0.4933}, {0, 0, 1}},
        {10, {0, 0.866, 0.5}, {0, 0.4272, 0.74}, {0, -0.5, 0.866}},
    }},
    {"FrustumTriangle", 14, 216, 9, {
        {0, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}},
        {1, {0, 0, 1}, {0, 0, 1.7094}, {0, 1, 0}},
        {2, {0, -0.9989, 0.0477}, {0, -0.2858, 0.8547}, {-1, 0, 0}},
        {6, {-0.865, 0.4994, 0.0477}, {-0.2475, 0.1429, 0.8547}, {0.5, 0.866, 0}},
        {10, {0.865, 0.4994, 0.0477}, {0.2475, 0.1429, 0.8547}, {0.0413, 0.0239, -0.9989}},
    }},
};
// clang-format on

void ExpectPolygons(const PlatonicSolid& solid, const Shape& expected) {
    // A failed ASSERT returns from this helper alone, so a wrong count never leads to reads past
    // the triangles, and the caller goes on to the next shape.
    ASSERT_EQ(solid.GetTriangleDataLength(), expected.triangles);
    const auto& corners = solid.Get_CollisionMesh()->Vertices();
    // index starts at -1 and becomes 0 at triangle 0, which is why a row's first polygon has to
    // begin there.
    for (int triangle = 0, index = -1; triangle < expected.triangles; ++triangle) {
        SCOPED_TRACE(triangle);
        // The size is tested before the next polygon is read, so index stays put on the last one.
        // For Hexahedron it moves on at 4, 8, 12, 16 and 20, then stays at 5 to the end.
        if (index + 1 < std::ssize(expected.polygons) && expected.polygons[index + 1].firstTriangle == triangle)
            ++index;
        const Polygon& polygon = expected.polygons[index];
        const PlatonicTriangle& face = solid.Get_TriangleData(triangle);
        EXPECT_EQ(face.polyIndex, index);
        // The table is rounded to four decimals and so is off by up to 0.00005. The tolerance
        // leaves room for that and for float error.
        EXPECT_THAT(face.normal, Near(polygon.normal, 2e-4f));
        EXPECT_THAT(face.center, Near(polygon.center, 2e-4f));
        EXPECT_THAT(face.up, Near(polygon.up, 2e-4f));
        // One entry comes first and two follow for each up vector. The corners sit at odd places:
        // the first triangle of a polygon reads entry 1, the fourth reads entry 7.
        EXPECT_EQ(face.offsetVerts.size(), 2 * face.upVectors.size() + 1);
        // The polygon's k-th triangle starts at its k-th corner.
        EXPECT_EQ(corners[3 * triangle], face.offsetVerts[2 * (triangle - polygon.firstTriangle) + 1]);
    }
}

TEST(Shapes, TheCatalogueKeepsEveryFaceWhereStoredDesignsExpectIt) {
    BareWorld world;
    PlatonicDatabase::Build_PlatonicDatabase();
    for (const PlatonicTypes type : kAllShapes) {
        SCOPED_TRACE(ToString(type));
        const Shape& expected = kShapes[ShapeOrder(type)];
        const PlatonicSolid& solid = PlatonicDatabase::GetPlatonicData(type);
        EXPECT_EQ(solid._name, expected.name + (IsFrame(type) ? "_Frame" : "_Solid"));
        // A solid's triangles share no vertices: the 24 of Hexahedron need 72, while its frame has
        // 288.
        EXPECT_EQ(solid._meshVertexCount, IsFrame(type) ? expected.frameVertices : 3 * expected.triangles);
        // At 28 bytes a vertex, 72 vertices take 2016.
        EXPECT_EQ(solid._memoryBytesRequired, 28 * solid._meshVertexCount);
        // An edge is stored as its two end points, so 12 edges give 24.
        EXPECT_EQ(std::ssize(solid.Get_GLWireframeVerts()), 2 * expected.edges);
        ExpectPolygons(solid, expected);
    }
    // A frustum built directly with these arguments must have the same faces as the catalogue's,
    // which are in the table's last row.
    ExpectPolygons(FrustumTriangle("Frustum", true, 0.8f, false), kShapes[8]);
    EXPECT_THROW(PlatonicDatabase::GetPlatonicData(PlatonicTypes::None), std::out_of_range);
}

TEST(Shapes, AFrameIsAClosedSurfaceThatFacesOutwards) {
    BareWorld world;
    PlatonicDatabase::Build_PlatonicDatabase();
    // Sums the signed volumes of the tetrahedra between the apex and each triangle, taking the
    // vertices in threes. On a closed surface the parts outside it cancel, so the apex does not
    // matter; with a triangle missing, the sum would depend on it.
    const auto volume = [](PlatonicTypes type, const Vector3& apex) {
        const auto& v = PlatonicDatabase::GetPlatonicData(type).Get_VisualMesh()->Vertices();
        float sum = 0;
        for (std::size_t i = 0; i < v.size(); i += 3) {
            sum += glm::dot(v[i] - apex, glm::cross(v[i + 1] - apex, v[i + 2] - apex)) / 6;
        }
        return sum;
    };
    for (const PlatonicTypes type : kAllShapes) {
        if (!IsFrame(type)) continue;
        SCOPED_TRACE(ToString(type));
        EXPECT_NEAR(volume(type, {}), volume(type, {3, 2, 1}), 1e-4f);  // only a closed surface measures the same
        // The sign follows the winding: a surface turned inside out would give a negative sum.
        EXPECT_GT(volume(type, {}), 0);
        // A frame has openings, so it must enclose less than the solid form of the same shape.
        EXPECT_LT(volume(type, {}), volume(AlternateForm(type), {}));
    }
}

TEST(Shapes, TheUniformBuilderAgreesWithTheGeneralOne) {
    BareWorld world;
    const Hexahedron expected("Cube", false, 1, true);
    const ShapeDefinition cube = DefineHexahedron(1);
    PlatonicSolid built;
    built.Build_PlatonicMesh(cube.vertices, cube.corners, "Cube", 4, 6,
                             PlatonicSolid::BuildOutlines(8, 6, 4, cube.corners));
    // The comparison is exact, so the order of the vertices counts too, not just the shape they
    // make.
    EXPECT_EQ(built.Get_VisualMesh()->Vertices(), expected.Get_VisualMesh()->Vertices());
    EXPECT_EQ(built.Get_CollisionMesh()->Vertices(), expected.Get_CollisionMesh()->Vertices());
    EXPECT_EQ(built.Get_GLWireframeVerts(), expected.Get_GLWireframeVerts());
}

TEST(PlatonicValueEquations, ListsTheConstantsInAscendingOrder) {
    const BareWorld world;
    PlatonicValueEquations::DetermineMathematicalValues();
    // Takes the newest log entry, so nothing may be logged between the report and this line.
    const std::string report = world.Logged().back();

    // The two ends are pinned: 1 / 3 / 2 = 0.1666667 is the smallest value and sqrt(6) / 3 x 2 =
    // 1.6329932 the largest. With one equals sign to a constant, the count below stands for
    // thirteen of them.
    EXPECT_THAT(report, testing::StartsWith("DetermineMathematicalValues\n0.1666667 = 1 / 3 / 2\n0.2357023 = "));
    EXPECT_THAT(report, testing::EndsWith("\n1.6329932 = sqrt(6) / 3 x 2\n"));
    EXPECT_EQ(std::ranges::count(report, '='), 13);
}

}  // namespace
