#include "foundation/geometry/PolygonTools.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons {
namespace {

using Polygon = PolygonTools::Polygon;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

int VertexCount(Polygon p) {
    return static_cast<int>(p.size() / 2);
}

/// Wraps past the last vertex.
PolygonPoint Vertex(Polygon p, int index) {
    const int k = index % VertexCount(p);
    return {p[2 * k], p[2 * k + 1]};
}

bool TurnsLeft(PolygonPoint a, PolygonPoint b, PolygonPoint c) {
    return PolygonTools::_convex(a.x, a.y, b.x, b.y, c.x, c.y);
}

/// Where two infinite lines meet; nothing for parallel ones.
std::optional<PolygonPoint> MeetingPoint(PolygonPoint a1, PolygonPoint a2, PolygonPoint b1, PolygonPoint b2) {
    const float dax = a1.x - a2.x, dbx = b1.x - b2.x;
    const float day = a1.y - a2.y, dby = b1.y - b2.y;
    const float den = dax * dby - day * dbx;
    if (den == 0) return std::nullopt;
    const float a = a1.x * a2.y - a1.y * a2.x;
    const float b = b1.x * b2.y - b1.y * b2.x;
    return PolygonPoint{(a * dbx - dax * b) / den, (a * dby - day * b) / den};
}

PolygonPoint ClosestOnSegment(PolygonPoint p, PolygonPoint a, PolygonPoint b) {
    const float lengthSq = PolygonPoint::distSq(a, b);
    if (lengthSq == 0) return a;
    const float t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / lengthSq;
    if (t < 0) return a;
    if (t > 1) return b;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

bool IsEar(Polygon p, const std::vector<int>& available, int i0, int i1, int i2) {
    const PolygonPoint a = Vertex(p, i0), b = Vertex(p, i1), c = Vertex(p, i2);
    return TurnsLeft(a, b, c) && std::ranges::none_of(available, [&](int other) {
               const PolygonPoint point = Vertex(p, other);
               return other != i0 && other != i1 && other != i2 &&
                      PolygonTools::_PointInTriangle(point.x, point.y, a, b, c);
           });
}

}  // namespace

bool PolygonTools::IsSimple(Polygon p) {
    const int n = VertexCount(p);
    for (int i = 0; i < n; ++i) {
        const int last = i == 0 ? n - 2 : n - 1;  // the closing edge is the first one's neighbour
        for (int j = i + 2; j <= last; ++j) {
            if (_GetLineIntersection(Vertex(p, i), Vertex(p, i + 1), Vertex(p, j), Vertex(p, j + 1))) return false;
        }
    }
    return true;
}

bool PolygonTools::IsConvex(Polygon p) {
    const int n = VertexCount(p);
    if (n < 3) return true;
    for (int k = 0; k < n; ++k) {
        if (!TurnsLeft(Vertex(p, k), Vertex(p, k + 1), Vertex(p, k + 2))) return false;
    }
    return true;
}

float PolygonTools::GetArea(Polygon p) {
    const int n = VertexCount(p);
    if (n < 3) return 0;
    float sum = 0;
    for (int k = 0; k < n; ++k) {
        const PolygonPoint a = Vertex(p, k), b = Vertex(p, k + 1);
        sum += (b.x - a.x) * (a.y + b.y);
    }
    return -0.5f * sum;
}

Kiln::Rect PolygonTools::GetAABB(Polygon p) {
    if (VertexCount(p) == 0) return {};
    PolygonPoint low = Vertex(p, 0), high = low;
    for (int k = 1; k < VertexCount(p); ++k) {
        const PolygonPoint v = Vertex(p, k);
        low = {std::min(low.x, v.x), std::min(low.y, v.y)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<float> PolygonTools::Reverse(Polygon p) {
    std::vector<float> reversed;
    reversed.reserve(p.size());
    for (int k = VertexCount(p) - 1; k >= 0; --k) reversed.insert(reversed.end(), {p[2 * k], p[2 * k + 1]});
    return reversed;
}

std::optional<std::vector<int>> PolygonTools::Triangulate(Polygon p) {
    if (VertexCount(p) < 3) return std::nullopt;
    std::vector<int> available(VertexCount(p));
    std::iota(available.begin(), available.end(), 0);

    std::vector<int> triangles;
    // A whole round without an ear means that the rest is clockwise or crosses itself.
    for (int i = 0, left = VertexCount(p); left > 3 && i < left;) {
        const int tip = (i + 1) % left;
        const int i0 = available[i], i1 = available[tip], i2 = available[(i + 2) % left];
        if (IsEar(p, available, i0, i1, i2)) {
            triangles.insert(triangles.end(), {i0, i1, i2});
            available.erase(available.begin() + tip);
            --left;
            i = 0;
        } else {
            ++i;
        }
    }
    triangles.insert(triangles.end(), available.begin(), available.begin() + 3);
    return triangles;
}

bool PolygonTools::ContainsPoint(Polygon p, float px, float py) {
    const int n = VertexCount(p);
    const auto relative = [&](int k) { return PolygonPoint{Vertex(p, k).x - px, Vertex(p, k).y - py}; };

    // Whether the last sloping edge rose: a ray through a vertex counts once if the boundary carries on that way.
    bool rising = false;
    for (int k = 0; k < n; ++k) {
        const PolygonPoint a = relative(k + n - 1), b = relative(k);
        if (a.y != b.y) rising = b.y > a.y;
    }

    int crossings = 0;
    for (int k = 0; k < n; ++k) {
        const PolygonPoint a = relative(k + n - 1), b = relative(k);
        if ((a.y < 0 && b.y < 0) || (a.y > 0 && b.y > 0) || (a.x < 0 && b.x < 0)) continue;
        if (a.y == b.y) {
            if (std::min(a.x, b.x) <= 0) return true;
            continue;
        }
        const float crossingX = a.x + (b.x - a.x) * -a.y / (b.y - a.y);
        if (crossingX == 0) return true;
        const bool countedAlready = a.y == 0 && rising == (b.y > a.y);
        if (crossingX > 0 && !countedAlready) ++crossings;
        rising = b.y > a.y;
    }
    return crossings % 2 != 0;
}

std::optional<PolygonTools::IntersectData> PolygonTools::Raycast(Polygon p, float x, float y, float dx, float dy) {
    IntersectData isc;
    return Raycast(p, x, y, dx, dy, isc) ? std::optional(isc) : std::nullopt;
}

bool PolygonTools::Raycast(Polygon p, float x, float y, float dx, float dy, IntersectData& isc) {
    isc.dist = kInfinity;
    for (int k = 0; k < VertexCount(p); ++k) {
        const PolygonPoint b1 = Vertex(p, k), b2 = Vertex(p, k + 1);
        if (const auto hit = _RayLineIntersection({x, y}, {x + dx, y + dy}, b1, b2)) {
            _updateISC(dx, dy, {x, y}, b1, b2, *hit, k, isc);
        }
    }
    return std::isfinite(isc.dist);
}

PolygonTools::IntersectData PolygonTools::ClosestEdge(Polygon p, float x, float y) {
    IntersectData isc;
    ClosestEdge(p, x, y, isc);
    return isc;
}

void PolygonTools::ClosestEdge(Polygon p, float x, float y, IntersectData& isc) {
    isc.dist = kInfinity;
    for (int k = 0; k < VertexCount(p); ++k) _pointLineDist({x, y}, Vertex(p, k), Vertex(p, k + 1), k, isc);
    isc.norm = isc.dist > 0 ? PolygonPoint{(x - isc.point.x) / isc.dist, (y - isc.point.y) / isc.dist} : PolygonPoint{};
}

float PolygonTools::ClosestEdgeDist(Polygon p, float x, float y) {
    float nearest = kInfinity;
    for (int k = 0; k < VertexCount(p); ++k) {
        const PolygonPoint a = Vertex(p, k), b = Vertex(p, k + 1);
        nearest = _pointLineDistOnly(x, y, a.x, a.y, b.x, b.y, nearest);
    }
    return nearest;
}

bool PolygonTools::_convex(float ax, float ay, float bx, float by, float cx, float cy) {
    return (ay - by) * (cx - bx) + (bx - ax) * (cy - by) >= 0;
}

bool PolygonTools::_PointInTriangle(float px, float py, PolygonPoint a, PolygonPoint b, PolygonPoint c) {
    const Kiln::Vector2 ca{c.x - a.x, c.y - a.y}, ba{b.x - a.x, b.y - a.y}, pa{px - a.x, py - a.y};
    const float cc = glm::dot(ca, ca), cb = glm::dot(ca, ba), cp = glm::dot(ca, pa);
    const float bb = glm::dot(ba, ba), bp = glm::dot(ba, pa);
    const float inverse = 1 / (cc * bb - cb * cb);
    const float u = (bb * cp - cb * bp) * inverse;
    const float v = (cc * bp - cb * cp) * inverse;
    return u >= 0 && v >= 0 && u + v < 1;
}

bool PolygonTools::_InRect(PolygonPoint a, PolygonPoint b, PolygonPoint c) {
    const auto within = [](double value, double end0, double end1, double slack) {
        return std::min(end0, end1) <= value + slack && value - slack <= std::max(end0, end1);
    };
    if (b.x == c.x) return within(a.y, b.y, c.y, 0);
    if (b.y == c.y) return within(a.x, b.x, c.x, 0);
    return within(a.x, b.x, c.x, 1e-10) && within(a.y, b.y, c.y, 1e-10);
}

std::optional<PolygonPoint> PolygonTools::_GetLineIntersection(PolygonPoint a1, PolygonPoint a2, PolygonPoint b1,
                                                               PolygonPoint b2) {
    const auto c = MeetingPoint(a1, a2, b1, b2);
    return c && _InRect(*c, a1, a2) && _InRect(*c, b1, b2) ? c : std::nullopt;
}

std::optional<PolygonPoint> PolygonTools::_RayLineIntersection(PolygonPoint a1, PolygonPoint a2, PolygonPoint b1,
                                                               PolygonPoint b2) {
    const auto c = MeetingPoint(a1, a2, b1, b2);
    if (!c || !_InRect(*c, b1, b2)) return std::nullopt;
    const bool behind = (a2.y < a1.y && c->y > a1.y) || (a2.y > a1.y && c->y < a1.y) || (a2.x < a1.x && c->x > a1.x) ||
                        (a2.x > a1.x && c->x < a1.x);
    return behind ? std::nullopt : c;
}

void PolygonTools::_updateISC(float dx, float dy, PolygonPoint a1, PolygonPoint b1, PolygonPoint b2, PolygonPoint c,
                              int edge, IntersectData& isc) {
    const float distance = PolygonPoint::dist(a1, c);
    if (!(distance < isc.dist)) return;
    const float length = PolygonPoint::dist(b1, b2);
    const float nx = -(b2.y - b1.y) / length;
    const float ny = (b2.x - b1.x) / length;
    const float bounce = 2 * (dx * nx + dy * ny);
    isc.dist = distance;
    isc.norm = {nx, ny};
    isc.refl = {dx - bounce * nx, dy - bounce * ny};
    isc.edge = static_cast<float>(edge);
}

void PolygonTools::_pointLineDist(PolygonPoint p, PolygonPoint a, PolygonPoint b, int edge, IntersectData& isc) {
    const PolygonPoint closest = ClosestOnSegment(p, a, b);
    const float distance = PolygonPoint::dist(p, closest);
    if (!(distance < isc.dist)) return;
    isc.dist = distance;
    isc.edge = static_cast<float>(edge);
    isc.point = closest;
}

float PolygonTools::_pointLineDistOnly(float x, float y, float x1, float y1, float x2, float y2, float inDist) {
    return std::min(inDist, PolygonPoint::dist({x, y}, ClosestOnSegment({x, y}, {x1, y1}, {x2, y2})));
}

std::vector<PolygonPoint> PolygonTools::_getPoints(std::span<const PolygonPoint> ps, int ind0, int ind1) {
    const int n = static_cast<int>(ps.size());
    if (n == 0) return {};
    if (ind1 < ind0) ind1 += n;
    std::vector<PolygonPoint> points;
    for (int i = ind0; i <= ind1; ++i) points.push_back(ps[i % n]);
    return points;
}

int PolygonTools::_firstWithFlag(std::span<const PolygonPoint> ps, int ind) {
    const int n = static_cast<int>(ps.size());
    for (int step = 1; step <= n; ++step) {
        if (const int index = (ind + step) % n; ps[index].flag) return index;
    }
    return -1;
}

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons
