/*
 * Tests the polygon, decomposition, clipping and ray functions, first on small shapes whose
 * answers can be worked out by hand and then on seeded random input. The random tests compare
 * independent results with each other: triangles and convex pieces must add up to the polygon's
 * area, and a clipped line must be as long as the part of it found inside by sampling. The seeds
 * are fixed, so a failing round can be repeated.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "foundation/geometry/Clipping2D_CohenSutherland.h"
#include "foundation/geometry/ConvexDecomposer.h"
#include "foundation/geometry/GeometryFunctions.h"
#include "foundation/geometry/PolygonTools.h"
#include "foundation/maths/RandomNumberGenerator.h"
#include "support/Near.h"

namespace {

using namespace TarvanicStudios::Collection::Mathematics;
using namespace Geometry;
using Polygons::PolygonTools;
using testing::ElementsAre;
using testing::Optional;
namespace Convex = ComputationalGeometry::ConvexDecomposer;

const std::vector<float> kSquare{0, 0, 1, 0, 1, 1, 0, 1};

/// A simple, counter-clockwise polygon with many reflex corners.
Convex::Polygon RandomStar(std::mt19937& random) {
    // With five corners or more, neighbours are at most 1.8 / 5 = 0.36 of a turn apart. That is
    // under half a turn, so the origin stays inside the star.
    const int corners = std::uniform_int_distribution(5, 24)(random);
    std::uniform_real_distribution<float> radius(2, 10), jitter(0, 0.8f);
    Convex::Polygon star;
    for (int k = 0; k < corners; ++k) {
        // The jitter stays below one step, so the angles keep rising from corner to corner; this
        // makes the star simple and counter-clockwise.
        const float angle = 2 * Kiln::kPi * (k + jitter(random)) / corners;
        star.push_back(radius(random) * Kiln::Vector2(std::cos(angle), std::sin(angle)));
    }
    return star;
}

// PolygonTools takes a polygon as a flat list x0, y0, x1, y1 and so on, while the decomposer takes
// points.
std::vector<float> Flat(const Convex::Polygon& polygon) {
    std::vector<float> flat;
    for (const Kiln::Vector2& point : polygon) flat.insert(flat.end(), {point.x, point.y});
    return flat;
}

TEST(PolygonTools, ClassifiesPolygons) {
    const std::vector clockwise = PolygonTools::Reverse(kSquare);
    EXPECT_EQ(PolygonTools::GetArea(kSquare), 1);
    // The sign of the area gives the winding: positive is counter-clockwise.
    EXPECT_EQ(PolygonTools::GetArea(clockwise), -1);
    EXPECT_TRUE(PolygonTools::IsConvex(kSquare));
    // Convexity is tested for counter-clockwise corners, so the same square reversed does not
    // pass.
    EXPECT_FALSE(PolygonTools::IsConvex(clockwise));
    EXPECT_TRUE(PolygonTools::IsSimple(kSquare));
    // The first edge, (0, 0) to (1, 1), crosses the third, (1, 0) to (0, 1).
    EXPECT_FALSE(PolygonTools::IsSimple(std::vector<float>{0, 0, 1, 1, 1, 0, 0, 1}));
    EXPECT_THAT(PolygonTools::Triangulate(kSquare), Optional(ElementsAre(0, 1, 2, 0, 2, 3)));
    EXPECT_THAT(PolygonTools::Triangulate(clockwise), Optional(ElementsAre(0, 1, 2)));
    EXPECT_FALSE(PolygonTools::Triangulate(std::vector<float>{0, 0, 1, 1}));
}

TEST(PolygonTools, FindsPointsAndEdges) {
    const std::vector<float> diamond{0, -2, 2, 0, 0, 2, -2, 0};  // level with its corners, a ray runs through them
    EXPECT_TRUE(PolygonTools::ContainsPoint(diamond, 0, 0));
    EXPECT_FALSE(PolygonTools::ContainsPoint(diamond, -3, 0));
    EXPECT_FALSE(PolygonTools::ContainsPoint(diamond, -1, 2));
    // This point lies on the right edge, which counts as inside.
    EXPECT_TRUE(PolygonTools::ContainsPoint(kSquare, 1, 0.5f));

    const auto hit = PolygonTools::Raycast(kSquare, 0.25f, 0.5f, 1, 0);
    ASSERT_TRUE(hit);
    // Edge 1 runs from (1, 0) to (1, 1), 1 - 0.25 = 0.75 ahead of the start, and the reflected ray
    // heads back to the left.
    EXPECT_THAT((std::array{hit->edge, hit->dist, hit->refl.x}), ElementsAre(1, 0.75f, -1));
    EXPECT_FALSE(PolygonTools::Raycast(kSquare, 2, 0.5f, 1, 0));

    EXPECT_EQ(PolygonTools::ClosestEdgeDist(kSquare, 0.5f, 2), 1);
    EXPECT_EQ(PolygonTools::ClosestEdge(kSquare, 0.5f, 3).norm.y, 1);
    // A point on the edge has no direction away from it, so the normal is zero.
    EXPECT_EQ(PolygonTools::ClosestEdge(kSquare, 0.5f, 1).norm.ToString(), "Point [0, 0]");

    std::vector<Polygons::PolygonPoint> points(3);
    EXPECT_EQ(PolygonTools::_firstWithFlag(points, 1), -1);
    points[0].flag = true;
    // The search starts at index 1 and wraps past the end to find index 0.
    EXPECT_EQ(PolygonTools::_firstWithFlag(points, 1), 0);
    // The range wraps as well and includes both ends: points 2 and 0.
    EXPECT_EQ(PolygonTools::_getPoints(points, 2, 0).size(), 2u);
}

TEST(Polygons, TrianglesAndConvexPiecesCoverRandomPolygons) {
    std::mt19937 random(7);
    RandomNumberGenerator sampler;
    sampler.randomSeed(7);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        Convex::Polygon star = RandomStar(random);
        const std::vector flat = Flat(star);
        const float area = PolygonTools::GetArea(flat);

        const std::vector corners = PolygonTools::Triangulate(flat).value();
        float triangles = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // Absolute areas cannot cancel out, so overlapping triangles would make the sum too
            // large and gaps would make it too small.
            triangles += std::abs(Convex::Area(star[corners[i]], star[corners[i + 1]], star[corners[i + 2]])) / 2;
        }
        EXPECT_NEAR(triangles, area, 0.01f);

        float pieces = 0;
        for (const Convex::Polygon& piece : Convex::ConvexPartition(star)) {
            // Nearly straight corners are dropped first, so that rounding at one of them does not
            // decide whether the piece is convex.
            EXPECT_TRUE(PolygonTools::IsConvex(Flat(Convex::CollinearSimplify(piece, 1e-4f))));
            pieces += std::abs(Convex::GetSignedArea(piece));
        }
        EXPECT_NEAR(pieces, area, 0.01f);

        const auto [x, y] = GeometryPolygonFunctions::RandomPointInPoly(flat, sampler);
        EXPECT_TRUE(PolygonTools::ContainsPoint(flat, x, y));
    }
}

TEST(ConvexDecomposer, CutsAnLAtItsReflexCorner) {
    Convex::Polygon shape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The cut joins the reflex corner (1, 1) to (0, 0), so both of these points appear in each
    // piece.
    EXPECT_THAT(Convex::ConvexPartition(shape), ElementsAre(Convex::Polygon{{1, 1}, {1, 2}, {0, 2}, {0, 0}},
                                                            Convex::Polygon{{0, 0}, {2, 0}, {2, 1}, {1, 1}}));
    // Indices wrap round more than once: -12 is two full turns of the six corners back from 0.
    EXPECT_EQ(Convex::At(-12, shape), shape.front());
}

TEST(ConvexDecomposer, EndsOnPolygonsThatCrossThemselves) {
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        // One to nine points, so single points and bare segments are covered too.
        Convex::Polygon tangle(round % 9 + 1);
        // A grid of only 4 by 4 positions makes repeated points, straight runs and crossings
        // frequent.
        for (Kiln::Vector2& point : tangle) point = {random() % 4, random() % 4};
        EXPECT_FALSE(Convex::ConvexPartition(tangle).empty());
    }
}

TEST(LineClipping, KeepsExactlyWhatLiesInTheRectangle) {
    Kiln::Log::SetConsoleEnabled(false);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> anywhere(-20, 30);
    const auto inside = [](glm::dvec2 p) { return p.x >= 0 && p.x <= 10 && p.y >= 2 && p.y <= 8; };
    for (int round = 0; round < 500; ++round) {
        const glm::dvec2 a{anywhere(random), anywhere(random)}, b{anywhere(random), anywhere(random)};
        // The last four arguments are the rectangle's limits in the order left, right, bottom,
        // top.
        const auto line = Clipping2D_CohenSutherland::CohenSutherlandLineClipAndDraw(a.x, a.y, b.x, b.y, 0, 10, 2, 8);
        double lengthInside = 0;
        // Each of the 1000 samples found inside stands for a thousandth of the line's length.
        for (int i = 0; i < 1000; ++i) lengthInside += inside(glm::mix(a, b, i / 1000.0)) * glm::distance(a, b) / 1000;
        // A line is at most 50 * sqrt(2), about 70.7 long, so one sample is worth up to 0.071 and
        // the tolerance covers the sampling error.
        EXPECT_NEAR(line.accepted ? std::hypot(line.x1 - line.x0, line.y1 - line.y0) : 0, lengthInside, 0.15);
        EXPECT_TRUE(!line.accepted || (inside({line.x0, line.y0}) && inside({line.x1, line.y1})));
    }
}

TEST(GeometryFunctions, RaysMeetPlanesAheadOfThem) {
    using GeometryFunctions::RayPlaneIntersectPosition;
    Kiln::Vector3 hit;
    // The ray falls 2 for each 1 it moves right, so from height 4 it lands at x = 1 + 2 = 3.
    EXPECT_TRUE(RayPlaneIntersectPosition({1, 4, 0}, {1, -2, 0}, Kiln::kUp, {}, hit));
    EXPECT_FALSE(RayPlaneIntersectPosition({1, 4, 0}, Kiln::kRight, Kiln::kUp, {}, hit));
    EXPECT_FALSE(RayPlaneIntersectPosition({1, 4, 0}, Kiln::kUp, Kiln::kUp, {}, hit));
    // Still the first hit: the parallel ray and the one pointing away left the output untouched.
    EXPECT_THAT(hit, Near({3, 0, 0}));
    // The plane is slightly behind this start, but within the tolerance, so it counts as a hit.
    EXPECT_TRUE(RayPlaneIntersectPosition({0, 0.00005f, 0}, Kiln::kUp, Kiln::kUp, {}, hit));
}

}  // namespace
