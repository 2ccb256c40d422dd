/*
 * Keeps a collider listed in the ColliderSet while it is enabled, and marks its bounds as stale
 * when its transform or mesh changes.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/ColliderSet.h"
#include "engine/render/Mesh.h"

namespace Kiln {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    m_Mesh = std::move(mesh);
    OnTransformChanged();
}

Bounds MeshCollider::WorldBounds() const {
    return (m_Mesh ? m_Mesh->LocalBounds() : Bounds{}).Transformed(Transform().LocalToWorld());
}

void MeshCollider::OnEnable() {
    ColliderSet::Get().Add(*this);
}

void MeshCollider::OnDisable() {
    ColliderSet::Get().Remove(*this);
}

void MeshCollider::OnTransformChanged() {
    // Outside the set m_Slot is no valid index; a change missed meanwhile is covered, as Add
    // starts an entry as moved.
    if (IsActiveAndEnabled()) ColliderSet::Get().MarkMoved(*this);
}

}  // namespace Kiln
