#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Kiln {

/// A half-line with a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(Normalized(towards)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = kUp;
    float distance = 0;

    static Plane Through(const Vector3& point, const Vector3& normal) {
        const Vector3 unit = Normalized(normal);
        return {unit, -glm::dot(unit, point)};
    }

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vector3& point) const { return glm::dot(normal, point) + distance; }

    /// How far along the ray it meets the plane; nothing when it runs parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = -SignedDistance(ray.origin) / glm::dot(normal, ray.direction);
        return std::isfinite(along) && along >= 0 ? std::optional{along} : std::nullopt;
    }
};

}  // namespace Kiln
