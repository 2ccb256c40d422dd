/*
 * Draws highlight lines after the camera on the same object has rendered. EnableHighlightChain
 * collects the atoms under an object and enables the component; from then on the camera's
 * PostRender event leads to Draw, which outlines either the whole chain or the single object with
 * its selected face. Disabling drops the collected atoms and the built outline, so a new highlight
 * has to start at EnableHighlightChain.
 */
#include "presentation/stage/CameraPostRender.h"

#include "editor/atoms/AtomElement.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/core/Redraw.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "foundation/meshes/MeshDebugFunctions.h"

namespace Orivale3D::DesignStudio::IFX {

using Tarvanic::Orivale::Primitives::PlatonicDatabase;
using TarvanicStudios::Orivale::AtomBehaviours::AtomElement;
namespace Wireframe = TarvanicStudios::Collection::Meshes::MeshDebugFunctions;

void CameraPostRender::OnCreate() {
    GetComponent<Kiln::Camera>()->PostRender.Subscribe(*this, &CameraPostRender::Draw);
    m_SelectedPrimitiveManager = Kiln::FindComponent<SelectedPrimitiveManager>();
    SetEnabled(false);
}

// With the source null and the list empty, Draw returns at once, even if the camera still raises
// its event.
void CameraPostRender::OnDisable() {
    m_HighlightedAtomElements.clear();
    m_HighlightPrimitiveSource = nullptr;
    m_ChainOutlinePlacements.clear();
    m_ChainOutline.Clear();
}

void CameraPostRender::EnableHighlightChain(Kiln::SceneObject* root) {
    const std::vector<AtomElement*> atoms =
        root ? root->GetComponentsInChildren<AtomElement>() : std::vector<AtomElement*>{};
    m_HighlightedAtomElements.assign(atoms.begin(), atoms.end());
    m_HighlightPrimitiveSource = root;
    Kiln::RequestRedraw();  // an outline already shown may be of another chain
    SetEnabled(true);
}

void CameraPostRender::Draw() {
    // The atom list is tested before the mode is chosen, so an object without atoms gets no
    // outline from DrawPrimitive either.
    if (m_ViewpointIsChanging || !m_HighlightPrimitiveSource || m_HighlightedAtomElements.empty()) return;
    m_HighlightChain ? DrawChain() : DrawPrimitive();
}

// The outline is built again only when an atom of the chain has moved, changed its shape or gone.
void CameraPostRender::DrawChain() {
    std::vector<std::pair<int, Kiln::Matrix4>> placements;
    placements.reserve(m_HighlightedAtomElements.size());
    for (const AtomElement* atom : m_HighlightedAtomElements) {
        // An atom that has gone is left out, which makes the list shorter than the stored one and
        // so forces a rebuild.
        if (atom) placements.emplace_back(static_cast<int>(atom->_atomTypeID), atom->Transform().LocalToWorld());
    }
    if (placements != m_ChainOutlinePlacements || m_ChainOutline.VertexCount() == 0) {
        std::vector<Kiln::Vector3> points;
        for (const AtomElement* atom : m_HighlightedAtomElements) {
            if (!atom) continue;
            const auto& outline = PlatonicDatabase::GetPlatonicData(atom->_atomTypeID).Get_GLWireframeVerts();
            Wireframe::Add_GL_LineMesh(outline, atom->Transform(), points);
        }
        std::vector<int> indices(points.size());
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        m_ChainOutline.SetVertices(std::move(points));
        m_ChainOutline.SetIndices(std::move(indices), Kiln::Mesh::Topology::Lines);
        m_ChainOutlinePlacements = std::move(placements);
    }
    if (m_ChainOutline.VertexCount() > 0)
        Kiln::Graphics::DrawLines(m_ChainOutline, m_DefaultHighLightColour, *m_HighlightMat);
}

void CameraPostRender::DrawPrimitive() const {
    // The highlighted object itself, not a child, has to carry a MeshCollider with a mesh.
    const Kiln::Mesh& mesh = *m_HighlightPrimitiveSource->GetComponent<Kiln::MeshCollider>()->SharedMesh();
    const Kiln::Transform& transform = m_HighlightPrimitiveSource->Transform();
    Wireframe::Draw_GL_LineMesh(mesh, transform, Kiln::Colors::kGreen, *m_HighlightMat);
    if (!m_HighlightFace) return;
    Wireframe::Draw_GL_LineMeshForTriangle(mesh, transform, Kiln::Colors::kRed, *m_HighlightMat,
                                           m_SelectedPrimitiveManager->m_SelectedFace,
                                           m_SelectedPrimitiveManager->m_SelectedVertsPerPoly);
}

}  // namespace Orivale3D::DesignStudio::IFX
