/*
 * Shows the material and environment parts of a panel, one at a time with tabs and both without.
 * Opening the panel brings back the tab last shown.
 */
#include "ui/designer/ToolPanelVisuals.h"

#include "ui/designer/ButtonExtensionMethods.h"
#include "ui/designer/ButtonIconBlock.h"
#include "ui/designer/ToolbarController.h"

namespace Tarvanic::Orivale::UI {

void ToolPanelVisuals::EnableThisPanel(bool enableBlur) {
    PanelGenericController::EnableThisPanel(enableBlur);
    UpdateSubPanels(m_LastActionWasMaterial);
}

void ToolPanelVisuals::UpdateSubPanels(bool showMaterials) {
    m_MaterialPanel->Object().SetActive(showMaterials || !m_EnableTabbedMode);
    m_EnvironmentPanel->Object().SetActive(!showMaterials || !m_EnableTabbedMode);
    // Without tabs the tab buttons are not touched, so they may be unset, and the remembered tab
    // stays as it was.
    if (!m_EnableTabbedMode) return;
    ButtonExtensionMethods::ShowAsChosen(*m_MaterialTabButton, showMaterials, true);
    ButtonExtensionMethods::ShowAsChosen(*m_EnvironmentTabButton, !showMaterials, true);
    m_LastActionWasMaterial = showMaterials;
}

void ToolPanelVisuals::OnClosedViaBlocker() {
    if (m_ToolbarController) m_ToolbarController->EnableButtons();
}

}  // namespace Tarvanic::Orivale::UI
