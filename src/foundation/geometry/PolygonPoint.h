#pragma once

#include <string>

namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons {

/// A point in the plane, with a mark for algorithms that walk a polygon.
struct PolygonPoint {
    float x = 0;
    float y = 0;
    bool flag = false;

    std::string ToString() const;
    static float dist(const PolygonPoint& a, const PolygonPoint& b);
    static float distSq(const PolygonPoint& a, const PolygonPoint& b);
};

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry::Polygons
