/*
 * Turns an id into a preview icon and a highlighted button, and enables the tool bar again when
 * the panel is closed through its blocker.
 */
#include "ui/designer/ToolPanelGeneric.h"

#include "engine/canvas/graphics/Image.h"
#include "ui/designer/ButtonExtensionMethods.h"
#include "ui/designer/ToolbarController.h"

namespace Tarvanic::Orivale::UI {

void ToolPanelGeneric::SetDefaultIcon(int id) {
    if (id < 0 || id >= std::ssize(m_ButtonSprites)) id = 0;
    if (!m_ButtonSprites.empty()) m_PreviewButton->m_Sprite = m_ButtonSprites[id];
    // Uses the corrected id, so that highlight and icon agree.
    ButtonExtensionMethods::ShowChoice(*m_GenericPanel, id, m_IsDesigner);
}

void ToolPanelGeneric::OnClosedViaBlocker() {
    if (m_ToolbarController) m_ToolbarController->EnableButtons();
}

}  // namespace Tarvanic::Orivale::UI
