/*
 * Keeps a renderer in the render lists while it is enabled and not drawn by a batch, and caches
 * its world bounds until the mesh, its revision or the transform changes.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/core/Redraw.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/RenderLists.h"

namespace Kiln {

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    if (m_Mesh == mesh) return;
    m_Mesh = std::move(mesh);
    // Comparing revisions is not enough here: the old and new mesh may both be at revision 3.
    m_BoundsStale = true;
    RequestRedraw();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Material == material) return;
    m_Material = std::move(material);
    RequestRedraw();
}

const Bounds& MeshRenderer::WorldBounds() const {
    const std::uint32_t revision = m_Mesh ? m_Mesh->Revision() : 0;
    if (m_BoundsStale || revision != m_BoundsRevision) {
        m_Bounds = (m_Mesh ? m_Mesh->LocalBounds() : Bounds{}).Transformed(Transform().LocalToWorld());
        m_BoundsRevision = revision;
        m_BoundsStale = false;
    }
    return m_Bounds;
}

void MeshRenderer::OnEnable() {
    if (!m_DrawnByBatch) RenderLists::Get().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (!m_DrawnByBatch) RenderLists::Get().Remove(*this);
}

void MeshRenderer::SetDrawnByBatch(bool batched) {
    // The flag is stored even while the renderer is inactive, for `OnEnable` to consult later.
    // Only an active one has an entry to add or remove now.
    if (std::exchange(m_DrawnByBatch, batched) == batched || !IsActiveAndEnabled()) return;
    if (batched) {
        RenderLists::Get().Remove(*this);
    } else {
        RenderLists::Get().Add(*this);
    }
}

}  // namespace Kiln
