#pragma once

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

namespace Kiln {

class Mesh;

/// Lets rays hit the front faces of a mesh, while it is enabled and its object active.
class MeshCollider : public Component {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : m_Mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }
    /// Set the mesh again after changing its vertices.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    Bounds WorldBounds() const;

private:
    friend class ColliderSet;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    std::shared_ptr<const Mesh> m_Mesh;
    std::size_t m_Slot = 0;
};

}  // namespace Kiln
