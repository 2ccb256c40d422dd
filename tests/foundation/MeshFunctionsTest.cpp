/*
 * Checks the functions that compute texture coordinates and tangents for a mesh, and those that
 * measure one. They take plain arrays of positions, normals and indices, so most tests need no
 * Mesh object. One small triangle serves both the ordinary and the degenerate cases.
 */
#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "foundation/meshes/MeshStreamFunctions.h"
#include "foundation/meshes/MeshUtilities.h"
#include "support/Near.h"

namespace {

using namespace TarvanicStudios::Collection::Meshes;
using namespace MeshStreamFunctions;
using Kiln::Vector2;
using Kiln::Vector3;
using testing::ElementsAre;

const std::vector<Vector3> kFlat{{0, 0, 0}, {0, 3, 0}, {3, 0, 0}};
// Points along -z, the side that the order 0, 1, 2 gives by the cross product of the triangle's
// edges.
const std::vector<Vector3> kBackwards(3, {0, 0, -1});
const std::vector<int> kTriangle{0, 1, 2};

TEST(MeshStreams, PlanarMappingProjectsAlongTheDominantAxisAndAddsTheMinimum) {
    const std::vector<Vector3> points{{-1, -1, 0}, {1, 1, 2}, {0, 0, 2}};
    const std::vector<Vector3> normals{{0, -1, 0}, {0, 0, 1}, {0.7071F, 0.7071F, 0}};
    // Adding the minimum (-1, -1, 0) moves the points to (-2, -2, 0), (0, 0, 2) and (-1, -1, 2).
    // Leaving out the dominant axis and halving, as the extent is 2, gives the expected numbers
    // without their sign. In the third normal x and y tie, but either choice leaves -1 and 2.
    EXPECT_THAT(GeneratePlanarUVMapping(points, normals),
                ElementsAre(Near2D({1, 0}), Near2D({0, 0}), Near2D({0.5F, 1})));
}

TEST(MeshStreams, TangentsFollowTheTextureAndNoteItsHandedness) {
    const auto tangent = [](std::vector<Vector2> uvs) {
        return CalculateTangents(kFlat, kBackwards, uvs, kTriangle)[0];
    };
    // The last component is -1 where normal x tangent points against the direction in which v
    // grows. Mirroring u turns the tangent round and makes it +1.
    EXPECT_EQ(tangent({{0, 0}, {0, 1}, {1, 0}}), Kiln::Vector4(1, 0, 0, -1));
    EXPECT_EQ(tangent({{0, 0}, {0, 1}, {-1, 0}}), Kiln::Vector4(-1, 0, 0, 1));
}

TEST(MeshStreams, DegenerateInputGivesFiniteStreams) {
    // The length is infinite or not a number as soon as one component is, so a single test covers
    // the whole vector.
    const auto finite = testing::Each(testing::Truly([](auto value) { return std::isfinite(glm::length(value)); }));
    // With x left out, the triangle has no extent along z, which makes one divisor zero.
    EXPECT_THAT(GeneratePlanarUVMapping(kFlat, std::vector<Vector3>(3, {1, 0, 0})), finite);
    EXPECT_THAT(GenerateSphericalUVMapping(kFlat, kBackwards), finite);
    // Equal texture coordinates span no area, so they give the tangent no direction.
    EXPECT_THAT(CalculateTangents(kFlat, kBackwards, std::vector<Vector2>(3, {0, 0}), kTriangle), finite);
}

TEST(MeshUtilities, MeasuresAQuad) {
    const auto quad = MeshConstructs::BuildGuiQuad("Quad", 1, 1, 4, 2, 1, 3, false);
    EXPECT_THAT(MeshUtilities::CalculateMeshLocalCenter(quad->Vertices()), Near({2, 3, 0}));
    // 96 + 24 + 32 = 152 bytes.
    EXPECT_EQ(MeshUtilities::CalculateMemoryRequirements(*quad, false), 8 * 12 + 6 * 4 + 4 * 8);
}

}  // namespace
