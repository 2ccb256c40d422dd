/*
 * Checks a triangulation of random points by its defining properties instead of a stored result,
 * then the colours and indices of the meshes built from an empty one.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/platform/Bitmap.h"
#include "engine/render/Mesh.h"
#include "foundation/geometry/ConvexDecomposer.h"
#include "foundation/geometry/Delaunay.h"
#include "support/BareWorld.h"

namespace {

using namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry;

TEST(Delaunay, CoversItsRectangleAndLeavesEveryCircleEmpty) {
    BareWorld world;
    std::mt19937 random(2);
    // Keeps the points at least 1 away from the border of the 100 by 100 rectangle.
    std::uniform_real_distribution<float> across(1, 99);
    std::vector<Kiln::Vector2> points(300);
    for (Kiln::Vector2& point : points) point = {across(random), across(random)};
    Delaunay delaunay(100, 100);
    delaunay.Insert(points);

    // The bare rectangle is two triangles and each point inside it adds two more, so 300 points
    // give 602.
    EXPECT_EQ(delaunay.getTriangles().size(), 2 + 2 * points.size());
    float area = 0;
    for (const auto& [nodes, edges, circle] : delaunay.getTriangles()) {
        // Area gives twice the triangle's area, with a sign that depends on the winding.
        area += std::abs(ConvexDecomposer::Area({nodes[0].x, nodes[0].y}, {nodes[1].x, nodes[1].y},
                                                {nodes[2].x, nodes[2].y})) /
                2;
        // A triangle's own corners lie on its circle, at exactly the radius, so the comparison
        // needs a little slack for rounding.
        for (const Kiln::Vector2& point : points)
            ASSERT_GT(glm::distance(point, {circle.x, circle.y}), std::sqrt(circle.radiusSq) - 1e-3f);
    }
    EXPECT_NEAR(area, 100 * 100, 0.1f);
}

TEST(Delaunay, MeshesTakeTheirColoursFromInsideTheImage) {
    BareWorld world;
    Kiln::Bitmap image(2, 2);
    std::ranges::fill_n(image.At(1, 1), 4, 255);
    const Delaunay larger(40, 30);  // both centroids lie beyond the image's top right pixel
    const auto solid = larger.BuildMeshSolid(image, true);
    EXPECT_THAT(solid->Colors(), testing::Each(Kiln::Colors::kWhite));
    EXPECT_EQ(solid->Vertices().front(), Kiln::Vector3(-1, -1, 0));
    const auto lines = larger.BuildMeshLines(image, true, false);
    EXPECT_THAT(lines->Colors(), testing::Each(Kiln::Colors::kBlack));
    // Each triangle has three vertices of its own, and its outline is three pairs of indices.
    EXPECT_THAT(lines->Triangles(), testing::ElementsAre(0, 1, 1, 2, 2, 0, 3, 4, 4, 5, 5, 3));
}

}  // namespace
