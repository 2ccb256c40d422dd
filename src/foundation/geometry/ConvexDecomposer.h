#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry::ConvexDecomposer {

using Point = Kiln::Vector2;
using Polygon = std::vector<Point>;

/// Cuts a simple polygon into convex pieces, after turning `vertices` itself counter-clockwise. A degenerate piece
/// that no cut improves comes back as it is.
std::vector<Polygon> ConvexPartition(Polygon& vertices);

/// Any index wraps into range.
Point At(int i, const Polygon& vertices);
/// The vertices from `i` forwards to `j`, both included.
Polygon Copy(int i, int j, const Polygon& vertices);
int PreviousIndex(const Polygon& vertices, int index);
int NextIndex(const Polygon& vertices, int index);

/// Twice the signed area of the triangle: positive when `c` lies left of the line from `a` to `b`.
float Area(Point a, Point b, Point c);
bool Left(Point a, Point b, Point c);
bool LeftOn(Point a, Point b, Point c);
bool Right(Point a, Point b, Point c);
bool RightOn(Point a, Point b, Point c);
bool Right(int i, const Polygon& vertices);
bool Reflex(int i, const Polygon& vertices);
float SquareDist(Point a, Point b);
/// Whether the diagonal between two vertices runs inside the polygon.
bool CanSee(int i, int j, const Polygon& vertices);

float GetSignedArea(const Polygon& vertices);
bool IsCounterClockWise(const Polygon& vertices);
void ForceCounterClockWise(Polygon& vertices);

/// Of two infinite lines; (0, 0) when they are parallel.
Point LineIntersect(Point p1, Point p2, Point q1, Point q2);
/// Whether two segments cross strictly inside both.
bool LineIntersect2(Point a0, Point a1, Point b0, Point b1, Point& point);

bool FloatEquals(float a, float b);
bool FloatInRange(float value, float min, float max);
bool Collinear(Point a, Point b, Point c, float tolerance);
/// The polygon without the vertices that lie in line with their neighbours.
Polygon CollinearSimplify(const Polygon& vertices, float tolerance);

}  // namespace TarvanicStudios::Collection::Mathematics::ComputationalGeometry::ConvexDecomposer
