#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/physics/Raycast.h"

namespace Kiln {

/// The enabled colliders with their world bounds, side by side in memory. At the size of a design, scanning the boxes
/// takes microseconds, and unlike a tree the list costs nothing to keep up while shapes move.
class ColliderSet {
public:
    static ColliderSet& Get();

    void Add(MeshCollider& collider);
    void Remove(const MeshCollider& collider);
    void MarkMoved(const MeshCollider& collider);

    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance);

private:
    struct Entry {
        MeshCollider* collider;
        Bounds bounds;
        bool moved = true;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace Kiln
