#pragma once

#include <limits>
#include <optional>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

namespace Kiln {

class MeshCollider;
class SceneObject;

struct RaycastHit {
    Ref<SceneObject> object;
    Ref<MeshCollider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    /// The triangle's place in the collider's mesh.
    int triangleIndex = -1;
};

/// The nearest front face that the ray meets among the colliders on the given layers.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = Layers::kRaycastable,
                                  float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace Kiln
