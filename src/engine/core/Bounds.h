#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Kiln {

/// An axis-aligned box. The default is the point at the origin.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenterSize(const Vector3& center, const Vector3& size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }
    /// The default box when there are no points.
    static Bounds Around(std::span<const Vector3> points) {
        Bounds bounds = points.empty() ? Bounds{} : Bounds{points.front(), points.front()};
        for (const Vector3& point : points) bounds.Encapsulate(point);
        return bounds;
    }

    Vector3 Center() const { return (min + max) / 2.0F; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() / 2.0F; }
    /// Bits 0, 1 and 2 of `index` choose the greater x, y and z.
    Vector3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    bool Contains(const Vector3& point) const { return glm::clamp(point, min, max) == point; }
    /// Whether the boxes share a point; boxes that only touch do.
    bool Intersects(const Bounds& other) const {
        return !glm::any(glm::greaterThan(min, other.max)) && !glm::any(glm::lessThan(max, other.min));
    }
    /// Grown by `margin` on every side.
    Bounds Expanded(float margin) const { return {min - margin, max + margin}; }

    void Encapsulate(const Vector3& point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after an affine transform.
    Bounds Transformed(const Matrix4& m) const {
        const Vector3 center = MultiplyPoint(m, Center());
        const Vector3 e = Extents();
        const Vector3 reach = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
        return {center - reach, center + reach};
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace Kiln
