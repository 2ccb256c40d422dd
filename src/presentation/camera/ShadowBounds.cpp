/*
 * Carries the corners of a root's renderer bounds along the light onto the ground, then gathers
 * the landing points into a box or a distance. All three public functions fetch the bounds afresh
 * and share CornerShadows, so nothing is cached between calls.
 */
#include "presentation/camera/ShadowBounds.h"

#include <algorithm>
#include <vector>

#include "foundation/geometry/GeometryFunctions.h"
#include "presentation/camera/CameraBounds.h"

namespace TarvanicStudios::Features::CameraMethods::ShadowBounds {
namespace {

constexpr float kDistanceMargin = 10;

/// Where the light carries the corners of a box on the ground. Corners whose shadow never lands are left out.
std::vector<Kiln::Vector3> CornerShadows(const Kiln::Bounds& box, const Kiln::Vector3& lightDirection) {
    using Collection::Mathematics::Geometry::GeometryFunctions::RayPlaneIntersectPosition;
    std::vector<Kiln::Vector3> shadows;
    for (int i = 0; i < 8; ++i) {
        // A corner at (0, 3, 0) under light (1, -1, 0) lands at (3, 0, 0).
        if (Kiln::Vector3 hit; RayPlaneIntersectPosition(box.Corner(i), lightDirection, Kiln::kUp, {}, hit)) {
            shadows.emplace_back(hit.x, 0, hit.z);
        }
    }
    return shadows;
}

}  // namespace

Kiln::Bounds CalculateShadowBounds(Kiln::Transform& root, const Kiln::Vector3& lightDirection,
                                   bool /*showBoundGizmo*/) {
    Kiln::Bounds bounds = CameraBounds::GetRendererBoundsOfRoot(root, true);
    // Flattened to its top face, since the box itself already covers its base. The shadows are
    // added at the height of the base, so they widen the box without making it taller.
    Kiln::Bounds top = bounds;
    top.min.y = top.max.y;
    for (const Kiln::Vector3& shadow : CornerShadows(top, lightDirection)) {
        bounds.Encapsulate(Kiln::Vector3{shadow.x, bounds.min.y, shadow.z});
    }
    return bounds;
}

Kiln::Bounds CalculateShadowBoundsOriginal(Kiln::Transform& root, const Kiln::Vector3& lightDirection,
                                           bool /*showBoundGizmo*/) {
    Kiln::Bounds aboveGround = CameraBounds::GetRendererBoundsOfRoot(root, true);
    // Corners below the ground are raised to it, so that the footprint keeps the outline where the
    // object meets the ground.
    aboveGround.min.y = std::max(aboveGround.min.y, 0.f);
    return Kiln::Bounds::Around(CornerShadows(aboveGround, lightDirection));
}

float CalculateShadowDistance(const Kiln::Vector3& cameraPosition, Kiln::Transform& root,
                              const Kiln::Vector3& lightDirection) {
    // When no shadow lands this stays 0 and the result is the margin alone, 10.
    float farthest = 0;
    for (const Kiln::Vector3& shadow :
         CornerShadows(CameraBounds::GetRendererBoundsOfRoot(root, true), lightDirection)) {
        farthest = std::max(farthest, glm::distance(cameraPosition, shadow));
    }
    return farthest + kDistanceMargin;
}

}  // namespace TarvanicStudios::Features::CameraMethods::ShadowBounds
