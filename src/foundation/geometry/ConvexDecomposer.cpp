#include "foundation/geometry/ConvexDecomposer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "foundation/maths/MathFunctions.h"

namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry::ConvexDecomposer {
namespace {

int Count(const Polygon& vertices) {
    return static_cast<int>(vertices.size());
}

std::optional<int> FirstReflex(const Polygon& vertices) {
    for (int i = 0; i < Count(vertices); ++i) {
        if (Reflex(i, vertices)) return i;
    }
    return std::nullopt;
}

/// The nearest place where an edge of a reflex corner, carried on past the corner, meets the boundary.
struct Extension {
    int index = 0;
    Point point{0};
    float distance = std::numeric_limits<float>::max();

    void Offer(int candidateIndex, Point candidate, Point corner) {
        const float candidateDistance = SquareDist(corner, candidate);
        if (candidateDistance < distance) *this = {candidateIndex, candidate, candidateDistance};
    }
};

std::pair<Extension, Extension> ExtendEdges(int i, const Polygon& v) {
    const Point before = At(i - 1, v), corner = At(i, v), after = At(i + 1, v);
    Extension lower, upper;
    for (int j = 0; j < Count(v); ++j) {
        if (Left(before, corner, At(j, v)) && RightOn(before, corner, At(j - 1, v))) {
            const Point p = LineIntersect(before, corner, At(j, v), At(j - 1, v));
            if (Right(after, corner, p)) lower.Offer(j, p, corner);
        }
        if (Left(after, corner, At(j + 1, v)) && RightOn(after, corner, At(j, v))) {
            const Point p = LineIntersect(after, corner, At(j, v), At(j + 1, v));
            if (Left(before, corner, p)) upper.Offer(j, p, corner);
        }
    }
    return {lower, upper};
}

/// Near vertices are good to cut to, reflex ones better, and best those that the same cut makes convex too.
float CutScore(int i, int j, const Polygon& v) {
    const float nearness = 1 / (SquareDist(At(i, v), At(j, v)) + 1);
    if (!Reflex(j, v)) return nearness + 1;
    const bool mendsBoth = RightOn(At(j - 1, v), At(j, v), At(i, v)) && LeftOn(At(j + 1, v), At(j, v), At(i, v));
    return nearness + (mendsBoth ? 3.f : 2.f);
}

int BestCut(int i, int first, int last, const Polygon& v) {
    if (last < first) last += Count(v);
    int best = first;
    float highest = 0;
    for (int j = first; j <= last; ++j) {
        if (!CanSee(i, j, v)) continue;
        if (const float score = CutScore(i, j, v); score > highest) {
            highest = score;
            best = j;
        }
    }
    return best % Count(v);
}

std::pair<Polygon, Polygon> CutAtReflex(int i, const Polygon& v) {
    const auto [lower, upper] = ExtendEdges(i, v);
    if (lower.index != NextIndex(v, upper.index)) {
        const int best = BestCut(i, lower.index, upper.index, v);
        return {Copy(i, best, v), Copy(best, i, v)};
    }
    // Both extensions meet the same edge, so there is no vertex to cut to: make one.
    std::pair pieces{Copy(i, upper.index, v), Copy(lower.index, i, v)};
    const Point middle = (lower.point + upper.point) / 2.f;
    pieces.first.push_back(middle);
    pieces.second.push_back(middle);
    return pieces;
}

/// Whether the line from vertex `from` towards vertex `to` starts inside the polygon.
bool LeavesInwards(int from, int to, const Polygon& v) {
    const bool outsideBefore = LeftOn(At(from, v), At(from - 1, v), At(to, v));
    const bool outsideAfter = RightOn(At(from, v), At(from + 1, v), At(to, v));
    return Reflex(from, v) ? !(outsideBefore && outsideAfter) : !(outsideBefore || outsideAfter);
}

}  // namespace

std::vector<Polygon> ConvexPartition(Polygon& vertices) {
    ForceCounterClockWise(vertices);
    std::vector<Polygon> pieces;
    std::vector<Polygon> pending{vertices};
    // Every cut of a simple polygon mends a reflex corner. Input that needs more cuts would never finish.
    int cutsLeft = 2 * Count(vertices);
    while (!pending.empty()) {
        Polygon piece = std::move(pending.back());
        pending.pop_back();
        ForceCounterClockWise(piece);
        if (const auto reflex = FirstReflex(piece); reflex && cutsLeft > 0) {
            auto [lower, upper] = CutAtReflex(*reflex, piece);
            if (lower.size() >= 3 && upper.size() >= 3) {
                --cutsLeft;
                pending.push_back(std::move(upper));
                pending.push_back(std::move(lower));
                continue;
            }
        }
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

Point At(int i, const Polygon& vertices) {
    return vertices[Core::Maths::MathFunctions::Modulus(i, Count(vertices))];
}

Polygon Copy(int i, int j, const Polygon& vertices) {
    if (vertices.empty()) return {};
    while (j < i) j += Count(vertices);
    Polygon copy;
    for (; i <= j; ++i) copy.push_back(At(i, vertices));
    return copy;
}

int PreviousIndex(const Polygon& vertices, int index) {
    return index == 0 ? Count(vertices) - 1 : index - 1;
}

int NextIndex(const Polygon& vertices, int index) {
    return index == Count(vertices) - 1 ? 0 : index + 1;
}

float Area(Point a, Point b, Point c) {
    return a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y);
}

bool Left(Point a, Point b, Point c) {
    return Area(a, b, c) > 0;
}

bool LeftOn(Point a, Point b, Point c) {
    return Area(a, b, c) >= 0;
}

bool Right(Point a, Point b, Point c) {
    return Area(a, b, c) < 0;
}

bool RightOn(Point a, Point b, Point c) {
    return Area(a, b, c) <= 0;
}

bool Right(int i, const Polygon& vertices) {
    return Right(At(i - 1, vertices), At(i, vertices), At(i + 1, vertices));
}

bool Reflex(int i, const Polygon& vertices) {
    return Right(i, vertices);
}

float SquareDist(Point a, Point b) {
    return glm::dot(b - a, b - a);
}

bool CanSee(int i, int j, const Polygon& vertices) {
    i = Core::Maths::MathFunctions::Modulus(i, Count(vertices));
    j = Core::Maths::MathFunctions::Modulus(j, Count(vertices));
    if (!LeavesInwards(i, j, vertices) || !LeavesInwards(j, i, vertices)) return false;
    for (int k = 0; k < Count(vertices); ++k) {
        const int next = NextIndex(vertices, k);
        if (k == i || k == j || next == i || next == j) continue;
        if (Point crossing; LineIntersect2(vertices[i], vertices[j], vertices[k], vertices[next], crossing)) {
            return false;
        }
    }
    return true;
}

float GetSignedArea(const Polygon& vertices) {
    float sum = 0;
    for (int k = 0; k < Count(vertices); ++k) {
        const Point a = vertices[k], b = At(k + 1, vertices);
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2;
}

bool IsCounterClockWise(const Polygon& vertices) {
    return vertices.size() < 3 || GetSignedArea(vertices) > 0;
}

void ForceCounterClockWise(Polygon& vertices) {
    if (!IsCounterClockWise(vertices)) std::ranges::reverse(vertices);
}

Point LineIntersect(Point p1, Point p2, Point q1, Point q2) {
    const float a1 = p2.y - p1.y, b1 = p1.x - p2.x, c1 = a1 * p1.x + b1 * p1.y;
    const float a2 = q2.y - q1.y, b2 = q1.x - q2.x, c2 = a2 * q1.x + b2 * q1.y;
    const float det = a1 * b2 - a2 * b1;
    if (FloatEquals(det, 0)) return Point(0);
    return {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
}

bool LineIntersect2(Point a0, Point a1, Point b0, Point b1, Point& point) {
    point = Point(0);
    const auto same = [](Point a, Point b) { return SquareDist(a, b) < 1e-10f; };
    if (same(a0, b0) || same(a0, b1) || same(a1, b0) || same(a1, b1)) return false;
    if (glm::any(glm::lessThan(glm::max(a0, a1), glm::min(b0, b1))) ||
        glm::any(glm::lessThan(glm::max(b0, b1), glm::min(a0, a1)))) {
        return false;
    }
    const Point a = a1 - a0, b = b1 - b0, gap = a0 - b0;
    const float denominator = b.y * a.x - b.x * a.y;
    if (FloatEquals(denominator, 0)) return false;
    const float ua = (b.x * gap.y - b.y * gap.x) / denominator;
    const float ub = (a.x * gap.y - a.y * gap.x) / denominator;
    if (!(ua > 0 && ua < 1 && ub > 0 && ub < 1)) return false;
    point = a0 + ua * a;
    return true;
}

bool FloatEquals(float a, float b) {
    return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

bool FloatInRange(float value, float min, float max) {
    return value >= min && value <= max;
}

bool Collinear(Point a, Point b, Point c, float tolerance) {
    return FloatInRange(Area(a, b, c), -tolerance, tolerance);
}

Polygon CollinearSimplify(const Polygon& vertices, float tolerance) {
    if (vertices.size() < 3) return vertices;
    Polygon corners;
    for (int i = 0; i < Count(vertices); ++i) {
        const Point before = vertices[PreviousIndex(vertices, i)], after = vertices[NextIndex(vertices, i)];
        if (!Collinear(before, vertices[i], after, tolerance)) corners.push_back(vertices[i]);
    }
    return corners;
}

}  // namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry::ConvexDecomposer
