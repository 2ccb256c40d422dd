#pragma once

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

namespace Kiln {

class Material;
class Mesh;

/// Draws a mesh with a material. Disabled, it costs nothing per frame but still has bounds.
class MeshRenderer : public Component {
public:
    bool ShowsInPicture() const override { return true; }
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : m_Mesh(std::move(mesh)), m_Material(std::move(material)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const Bounds& WorldBounds() const;

    bool m_CastsShadows = true;
    /// Which pass of the material draws it.
    int m_Pass = 0;

private:
    friend class RenderLists;
    friend class StaticBatch;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { m_BoundsStale = true; }
    /// A batched renderer stays enabled but leaves the drawing to its batch.
    void SetDrawnByBatch(bool batched);

    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    std::size_t m_Slot = 0;
    mutable Bounds m_Bounds;
    mutable std::uint32_t m_BoundsRevision = 0;
    mutable bool m_BoundsStale = true;
    bool m_DrawnByBatch = false;
};

}  // namespace Kiln
