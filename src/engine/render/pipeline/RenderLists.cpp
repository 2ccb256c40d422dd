/*
 * Holds the shared lists and keeps each renderer's index in the renderer itself, so that removal
 * needs no search.
 */
#include "engine/render/pipeline/RenderLists.h"

#include "engine/core/Static.h"
#include "engine/render/MeshRenderer.h"

namespace Kiln {
namespace {

Static<RenderLists> s_Lists;

}  // namespace

RenderLists& RenderLists::Get() {
    return *s_Lists;
}

void RenderLists::Add(MeshRenderer& renderer) {
    renderer.m_Slot = m_Renderers.size();
    m_Renderers.push_back(&renderer);
}

void RenderLists::Remove(const MeshRenderer& renderer) {
    // The last entry fills the gap: removing B from A, B, C leaves A, C, with C's slot now 1.
    // Removing the last entry itself just pops it.
    m_Renderers.back()->m_Slot = renderer.m_Slot;
    m_Renderers[renderer.m_Slot] = m_Renderers.back();
    m_Renderers.pop_back();
}

}  // namespace Kiln
