#include "foundation/geometry/GeometryFunctions.h"

#include <cmath>

#include "foundation/geometry/PolygonTools.h"
#include "foundation/maths/RandomNumberGenerator.h"

namespace TarvanicStudios::Collection::Mathematics::Geometry {
namespace {

constexpr float kTolerance = 0.0001f;
constexpr float kNoHit = -1;
constexpr int kRandomPointTries = 10;

}  // namespace

Kiln::Vector3 GeometryFunctions::CalculateNormalFromPlane(Kiln::Vector3 a, Kiln::Vector3 b, Kiln::Vector3 c) {
    return Kiln::Normalized(glm::cross(b - a, c - a));
}

float GeometryFunctions::RayPlaneIntersectDistance(Kiln::Vector3 rayStart, Kiln::Vector3 rayDirection,
                                                   Kiln::Vector3 planeNormal, Kiln::Vector3 planePoint) {
    const float approach = glm::dot(rayDirection, planeNormal);
    if (std::abs(approach) < kTolerance) return kNoHit;
    const float t = glm::dot(planeNormal, planePoint - rayStart) / approach;
    return t < -kTolerance ? kNoHit : t;
}

bool GeometryFunctions::RayPlaneIntersectPosition(Kiln::Vector3 rayStart, Kiln::Vector3 rayDirection,
                                                  Kiln::Vector3 planeNormal, Kiln::Vector3 planePoint,
                                                  Kiln::Vector3& intersectPosition) {
    const float t = RayPlaneIntersectDistance(rayStart, rayDirection, planeNormal, planePoint);
    if (t == kNoHit) return false;
    intersectPosition = rayStart + rayDirection * t;
    return true;
}

std::array<float, 2> GeometryPolygonFunctions::RandomPointInPoly(std::span<const float> polygon,
                                                                 RandomNumberGenerator& rnd) {
    if (polygon.size() < 2) return {};
    const Kiln::Rect box = Polygons::PolygonTools::GetAABB(polygon);
    for (int attempt = 0; attempt < kRandomPointTries; ++attempt) {
        const float x = std::floor(rnd.random(box.x, box.x + box.width));
        const float y = std::floor(rnd.random(box.y, box.y + box.height));
        if (Polygons::PolygonTools::ContainsPoint(polygon, x, y)) return {x, y};
    }
    return {polygon[0], polygon[1]};
}

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry
