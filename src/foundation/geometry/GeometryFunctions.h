#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace TarvanicStudios::Collection::Mathematics {
class RandomNumberGenerator;
}

namespace TarvanicStudios::Collection::Mathematics::Geometry {

namespace GeometryFunctions {

Kiln::Vector3 CalculateNormalFromPlane(Kiln::Vector3 a, Kiln::Vector3 b, Kiln::Vector3 c);

/// How many lengths of `rayDirection` away the plane is, or -1 when it is parallel to the ray or behind it.
float RayPlaneIntersectDistance(Kiln::Vector3 rayStart, Kiln::Vector3 rayDirection, Kiln::Vector3 planeNormal,
                                Kiln::Vector3 planePoint);
/// Leaves `intersectPosition` alone when there is no hit.
bool RayPlaneIntersectPosition(Kiln::Vector3 rayStart, Kiln::Vector3 rayDirection, Kiln::Vector3 planeNormal,
                               Kiln::Vector3 planePoint, Kiln::Vector3& intersectPosition);

}  // namespace GeometryFunctions

namespace GeometryPolygonFunctions {

/// A point with whole coordinates inside the polygon x0, y0, x1, y1, ..., or its first vertex after ten misses.
std::array<float, 2> RandomPointInPoly(std::span<const float> polygon, RandomNumberGenerator& rnd);

}  // namespace GeometryPolygonFunctions
}  // namespace TarvanicStudios::Collection::Mathematics::Geometry
