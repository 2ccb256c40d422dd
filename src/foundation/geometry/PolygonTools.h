#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Rect.h"
#include "foundation/geometry/PolygonPoint.h"

namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons {

/// Queries on a polygon given as x0, y0, x1, y1, ... Edge k runs from vertex k to the next; the last edge closes it.
class PolygonTools {
public:
    using Polygon = std::span<const float>;

    struct IntersectData {
        float dist = std::numeric_limits<float>::infinity();
        float edge = 0;
        PolygonPoint norm;   ///< Of the edge that a ray hit, or from the closest point towards the query point.
        PolygonPoint refl;   ///< The ray's direction after it bounces off the edge.
        PolygonPoint point;  ///< The closest point of the boundary.
    };

    /// Whether no two edges cross, neighbours apart.
    static bool IsSimple(Polygon p);
    /// Whether the boundary never turns right, so a clockwise polygon is not convex.
    static bool IsConvex(Polygon p);
    /// Positive for counter-clockwise order with y up.
    static float GetArea(Polygon p);
    static Kiln::Rect GetAABB(Polygon p);
    static std::vector<float> Reverse(Polygon p);
    /// Three vertex indices a triangle, by clipping the ears of a counter-clockwise polygon.
    static std::optional<std::vector<int>> Triangulate(Polygon p);
    /// The boundary counts as inside.
    static bool ContainsPoint(Polygon p, float px, float py);
    static std::optional<IntersectData> Raycast(Polygon p, float x, float y, float dx, float dy);
    static bool Raycast(Polygon p, float x, float y, float dx, float dy, IntersectData& isc);
    /// On the boundary itself the normal is (0, 0).
    static IntersectData ClosestEdge(Polygon p, float x, float y);
    static void ClosestEdge(Polygon p, float x, float y, IntersectData& isc);
    static float ClosestEdgeDist(Polygon p, float x, float y);

    static bool _convex(float ax, float ay, float bx, float by, float cx, float cy);
    static bool _PointInTriangle(float px, float py, PolygonPoint a, PolygonPoint b, PolygonPoint c);
    /// Whether `a` lies in the box that `b` and `c` span.
    static bool _InRect(PolygonPoint a, PolygonPoint b, PolygonPoint c);
    static std::optional<PolygonPoint> _GetLineIntersection(PolygonPoint a1, PolygonPoint a2, PolygonPoint b1,
                                                            PolygonPoint b2);
    /// Where the ray from `a1` through `a2` meets the segment.
    static std::optional<PolygonPoint> _RayLineIntersection(PolygonPoint a1, PolygonPoint a2, PolygonPoint b1,
                                                            PolygonPoint b2);
    static void _updateISC(float dx, float dy, PolygonPoint a1, PolygonPoint b1, PolygonPoint b2, PolygonPoint c,
                           int edge, IntersectData& isc);
    static void _pointLineDist(PolygonPoint p, PolygonPoint a, PolygonPoint b, int edge, IntersectData& isc);
    static float _pointLineDistOnly(float x, float y, float x1, float y1, float x2, float y2, float inDist);
    /// The points from `ind0` to `ind1`, both included, wrapping past the end.
    static std::vector<PolygonPoint> _getPoints(std::span<const PolygonPoint> ps, int ind0, int ind1);
    /// The next flagged point after `ind`, wrapping past the end; -1 when there is none.
    static int _firstWithFlag(std::span<const PolygonPoint> ps, int ind);
};

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons
