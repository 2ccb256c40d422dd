/*
 * Defines the polyhedra as tables of vertices and polygon corners, with a scale, rotation and lift
 * that stand the first polygon on z = 0. A Define function turns the scalar into a
 * ShapeDefinition, which BuildInto consumes: it derives the outline, aligns the vertices if the
 * solid asks for that, and starts the mesh building. The scalar acts through the alignment, except
 * that it also sets the unaligned height of the prisms.
 */
#include "editor/shapes/Polyhedra.h"

#include <cmath>

// Stored designs rely on every number here and on the order of the polygons and of their corners.

namespace Tarvanic::Orivale::Primitives {
namespace {

constexpr float kHalfCubeEdge = 0.577350259f;  // of the cube of circumradius 1

// The inradii at circumradius 1, which lift a shape's first polygon onto z = 0.
constexpr float kTetrahedronInradius = 0.333333313f;
constexpr float kCubeInradius = 0.577350318f;          // the octahedron's too
constexpr float kDodecahedronInradius = 0.794654429f;  // the icosahedron's too

constexpr float kTetrahedronFactor = 0.8662f;
constexpr float kCubeFactor = 1.85f;
constexpr float kDodecahedronFactor = 1.33f;
constexpr float kPrismHeight = 1.70940173f;  // once aligned, whatever the scalar

/// An equilateral triangle about the origin: (radius, 0), (-radius / 2, halfEdge), (-radius / 2, -halfEdge).
struct Triangle {
    // A new triangle must keep halfEdge at radius x sqrt(3) / 2, or it is no longer equilateral.
    float radius, halfRadius, halfEdge;
};
constexpr Triangle kTetrahedronBase{0.942809045f, 0.471404523f, 0.816496611f};

/// A prism on the tetrahedron's base, which narrows to `top`.
ShapeDefinition DefineTriangularColumn(float scalar, const Triangle& top) {
    const Triangle& base = kTetrahedronBase;
    const float factor = scalar * kTetrahedronFactor;
    // Dividing by the factor cancels the later scaling: at scalar 1, h is 1.7094 / 0.8662 =
    // 1.9734, which alignment brings back to 1.7094. The scalar must not be 0.
    const float h = kPrismHeight / factor;
    // A turn of 210 degrees about z. glm::mat3 is filled column by column, so (cos, sin, 0) is
    // where the x axis, and with it corner 0, ends up.
    const float cos = std::cos(glm::radians(210.f));
    const float sin = std::sin(glm::radians(210.f));
    return {
        .vertices = {{base.radius, 0, 0},
                     {-base.halfRadius, base.halfEdge, 0},
                     {-base.halfRadius, -base.halfEdge, 0},
                     {top.radius, 0, h},
                     {-top.halfRadius, top.halfEdge, h},
                     {-top.halfRadius, -top.halfEdge, h}},
        .corners = {2, 1, 0, 5, 3, 4, 3, 0, 1, 4, 5, 2, 0, 3, 1, 2, 5, 4},
        .vertsPerPolygon = {3, 3, 4, 4, 4},
        .factor = factor,
        .rotation = {{cos, sin, 0}, {-sin, cos, 0}, {0, 0, 1}},
    };
}

}  // namespace

// Callable only on an rvalue, because it moves the counts out and aligns the vertices in place:
// one definition serves one build.
void ShapeDefinition::BuildInto(PlatonicSolid& solid, std::string_view name) && {
    // Must come first, as the solid works from the corner counts in this member. The source vector
    // has been moved from, so the number of polygons is read from the solid below.
    solid._vertsPerPolygonArray = std::move(vertsPerPolygon);
    const std::vector<int> outline = solid.BuildOutlineLineIndices(
        static_cast<int>(vertices.size()), static_cast<int>(solid._vertsPerPolygonArray.size()), corners);
    // The lift comes last because scaling and rotation act about the origin. Without alignment the
    // vertices keep the coordinates of their table.
    if (solid._useCorrectAlignment) {
        for (Kiln::Vector3& vertex : vertices) vertex = rotation * (factor * vertex) + Kiln::Vector3(0, 0, lift);
    }
    solid.BuildPlatonicMeshData(vertices, corners, name, outline);
}

// The rotation brings the face 0, 1, 2 down to z = -1/3. At scalar 1 the lift of 0.8662 / 3 =
// 0.2887 then raises it to 0, and the opposite vertex 3 stands at 0.8662 x 4 / 3 = 1.1549.
ShapeDefinition DefineTetrahedron(float scalar) {
    const auto [radius, halfRadius, halfEdge] = kTetrahedronBase;
    constexpr float z = -0.333333343f;
    const float factor = scalar * kTetrahedronFactor;
    return {
        .vertices = {{0, 0, 1}, {radius, 0, z}, {-halfRadius, halfEdge, z}, {-halfRadius, -halfEdge, z}},
        .corners = {0, 1, 2, 3, 0, 2, 3, 1, 0, 3, 2, 1},
        .vertsPerPolygon = PlatonicSolid::BuildVertsPerPolygon(3, 4),
        .factor = factor,
        .rotation = {{0.866025388f, -0.166666701f, -0.471404612f},
                     {-0.5f, -0.288675308f, -0.816496611f},
                     {0, 0.942808986f, -0.333333492f}},
        .lift = factor * kTetrahedronInradius,
    };
}

// Needs no rotation, since the first polygon already faces down at z = -e.
ShapeDefinition DefineHexahedron(float scalar) {
    constexpr float e = kHalfCubeEdge;
    const float factor = scalar * kCubeFactor;
    return {
        .vertices =
            {{-e, -e, -e}, {e, -e, -e}, {e, e, -e}, {-e, e, -e}, {-e, -e, e}, {e, -e, e}, {e, e, e}, {-e, e, e}},
        .corners = {3, 2, 1, 0, 5, 4, 0, 1, 4, 7, 3, 0, 6, 5, 1, 2, 7, 6, 2, 3, 6, 7, 4, 5},
        .vertsPerPolygon = PlatonicSolid::BuildVertsPerPolygon(4, 6),
        .factor = factor,
        .lift = factor * kCubeInradius,
    };
}

// The scalar itself is the factor. The first face has its corners on the three positive axes, so
// the last number of each rotation column, about -0.57735, is the height where one of them lands
// before scaling and lift.
ShapeDefinition DefineOctahedron(float scalar) {
    return {
        .vertices = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
        .corners = {4, 0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 5, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3},
        .vertsPerPolygon = PlatonicSolid::BuildVertsPerPolygon(3, 8),
        .factor = scalar,
        .rotation = {{0.707106888f, -0.408248097f, -0.577350318f},
                     {-0.70710659f, -0.408248514f, -0.577350318f},
                     {-1.49011598e-07f, 0.816496611f, -0.577350318f}},
        .lift = scalar * kCubeInradius,
    };
}

// The vertices are the corners of a cube with half edge e, plus points made of a and b. As a x a +
// b x b = 1, they all lie at distance 1 from the origin.
ShapeDefinition DefineDodecahedron(float scalar) {
    constexpr float e = kHalfCubeEdge;
    constexpr float a = 0.356822103f;
    constexpr float b = 0.934172332f;
    const float factor = scalar * kDodecahedronFactor;
    return {
        .vertices = {{e, e, e},    {e, e, -e},  {e, -e, e}, {e, -e, -e}, {-e, e, e},  {-e, e, -e}, {-e, -e, e},
                     {-e, -e, -e}, {a, b, 0},   {-a, b, 0}, {a, -b, 0},  {-a, -b, 0}, {b, 0, a},   {b, 0, -a},
                     {-b, 0, a},   {-b, 0, -a}, {0, a, b},  {0, -a, b},  {0, a, -b},  {0, -a, -b}},
        .corners = {16, 0,  8,  9,  4,  2,  12, 0,  16, 17, 12, 2,  10, 3, 13, 15, 14, 4,  9,  5,
                    1,  13, 3,  19, 18, 14, 15, 7,  11, 6,  13, 1,  8,  0, 12, 18, 5,  9,  8,  1,
                    6,  17, 16, 4,  14, 17, 6,  11, 10, 2,  5,  18, 19, 7, 15, 19, 3,  10, 11, 7},
        .vertsPerPolygon = PlatonicSolid::BuildVertsPerPolygon(5, 12),
        .factor = factor,
        .rotation = {{1, 8.61048406e-08f, 4.80066014e-08f},
                     {8.61048406e-08f, -0.525731087f, -0.850650787f},
                     {-4.80066014e-08f, 0.850650787f, -0.525731087f}},
        .lift = factor * kDodecahedronInradius,
    };
}

ShapeDefinition DefineIcosahedron(float scalar) {
    constexpr float a = 0.525731087f;  // scales the golden rectangles to circumradius 1
    // Comes to about 0.85065, which again gives a x a + b x b = 1.
    constexpr float b = 1.61803401f * a;
    const float factor = scalar * 1.34555f;
    return {
        .vertices = {{b, a, 0},
                     {-b, a, 0},
                     {b, -a, 0},
                     {-b, -a, 0},
                     {a, 0, b},
                     {a, 0, -b},
                     {-a, 0, b},
                     {-a, 0, -b},
                     {0, b, a},
                     {0, -b, a},
                     {0, b, -a},
                     {0, -b, -a}},
        .corners = {0, 8,  4, 5, 10, 0,  9, 2, 4, 5, 2, 11, 1, 6, 8, 1, 10, 7, 9, 6, 3, 3, 7, 11, 10, 8, 0,  1, 8,  10,
                    9, 11, 2, 9, 3,  11, 2, 0, 4, 5, 0, 2,  1, 3, 6, 1, 7,  3, 6, 4, 8, 9, 4, 6,  5,  7, 10, 5, 11, 7},
        .vertsPerPolygon = PlatonicSolid::BuildVertsPerPolygon(3, 20),
        .factor = factor,
        .rotation = {{0.809017122f, 0.1102641f, -0.577350199f},
                     {-0.309017003f, -0.755761325f, -0.577350378f},
                     {-0.499999911f, 0.645497322f, -0.577350318f}},
        .lift = factor * kDodecahedronInradius,
    };
}

ShapeDefinition DefinePrismTriangle(float scalar) {
    return DefineTriangularColumn(scalar, kTetrahedronBase);
}

// The top is the base scaled by 0.75, so their edges stay parallel and the side polygons stay
// flat.
ShapeDefinition DefineFrustumTriangle(float scalar) {
    return DefineTriangularColumn(scalar, {0.707106769f, 0.353553385f, 0.612372458f});
}

ShapeDefinition DefinePrismPentagon(float scalar) {
    constexpr Kiln::Vector2 pentagon[] = {{0, 0.606999993f},
                                          {0.577350259f, 0.187590003f},
                                          {0.356822103f, -0.491123408f},
                                          {-0.356822103f, -0.491123408f},
                                          {-0.577350259f, 0.187590003f}};
    const float factor = scalar * kDodecahedronFactor;
    std::vector<Kiln::Vector3> vertices;
    // The lower ring must come first: it takes indices 0 to 4, so corner i has i + 5 above it, as
    // side polygons such as 0, 5, 6, 1 expect.
    for (const float z : {0.f, kPrismHeight / factor}) {
        for (const Kiln::Vector2& corner : pentagon) vertices.emplace_back(corner, z);
    }
    return {
        .vertices = std::move(vertices),
        .corners = {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 0, 5, 6, 1, 1, 6, 7, 2, 2, 7, 8, 3, 3, 8, 9, 4, 4, 9, 5, 0},
        .vertsPerPolygon = {5, 5, 4, 4, 4, 4, 4},
        .factor = factor,
    };
}

ShapeDefinition DefineHexahedronWedge(float scalar) {
    constexpr float e = kHalfCubeEdge;
    // Puts the ridge 0.57735 + 0.42265 = 1 above the base, so at scalar 1 the aligned wedge is
    // 1.85 high.
    constexpr float ridge = 0.422649741f;
    const float factor = scalar * kCubeFactor;
    return {
        .vertices = {{-e, -e, -e}, {e, -e, -e}, {e, e, -e}, {-e, e, -e}, {-e, 0, ridge}, {e, 0, ridge}},
        .corners = {3, 2, 1, 0, 5, 4, 0, 1, 4, 3, 0, 5, 1, 2, 4, 5, 2, 3},
        .vertsPerPolygon = {4, 4, 3, 3, 4},
        .factor = factor,
        .lift = factor * kCubeInradius,
    };
}

}  // namespace Tarvanic::Orivale::Primitives
