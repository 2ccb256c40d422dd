/*
 * Runs one editing tool for the first button pressed and closes the menu. OnCreate looks up both
 * helpers, the four buttons share the CloseWithAnswer gate, and OnDisable drops the selection.
 */
#include "ui/popups/PanelContextMenu.h"

#include "editor/tools/PlaceDefaultPrimitive.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::UI {

void PanelContextMenu::OnCreate() {
    m_PlaceDefaultPrimitive = Kiln::FindComponent<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive>();
    m_SelectedPrimitiveManager = Kiln::FindComponent<SelectedPrimitiveManager>();
}

// Clearing the selection here and not in the buttons also covers a menu that goes away without a
// choice.
void PanelContextMenu::OnDisable() {
    if (m_SelectedPrimitiveManager) m_SelectedPrimitiveManager->ClearSelectedPrimitive();
}

void PanelContextMenu::ButtonErasePrimitive() {
    // The tool runs as the fade-out begins. OnCreate must have found a PlaceDefaultPrimitive,
    // because the buttons use it directly.
    if (CloseWithAnswer()) m_PlaceDefaultPrimitive->DeletePrimitive();
}

void PanelContextMenu::ButtonChainErase() {
    if (CloseWithAnswer()) m_PlaceDefaultPrimitive->DeletePrimitiveChain();
}

void PanelContextMenu::ButtonChainClone() {
    if (CloseWithAnswer()) m_PlaceDefaultPrimitive->DetachClonePrimitiveChain();
}

void PanelContextMenu::ButtonSwapMesh() {
    if (CloseWithAnswer()) m_PlaceDefaultPrimitive->SwapToAlternateMesh();
}

}  // namespace Tarvanic::Orivale::UI
