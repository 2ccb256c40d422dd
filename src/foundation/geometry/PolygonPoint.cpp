#include "foundation/geometry/PolygonPoint.h"

#include <fmt/format.h>

#include "foundation/maths/MathFunctions.h"

namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons {

std::string PolygonPoint::ToString() const {
    return fmt::format("Point [{}, {}]", x, y);
}

float PolygonPoint::dist(const PolygonPoint& a, const PolygonPoint& b) {
    return Core::Maths::MathFunctions::Dist(a.x, a.y, b.x, b.y);
}

float PolygonPoint::distSq(const PolygonPoint& a, const PolygonPoint& b) {
    return Core::Maths::MathFunctions::DistSq(a.x, a.y, b.x, b.y);
}

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons
