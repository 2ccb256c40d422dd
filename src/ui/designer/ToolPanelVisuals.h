/*
 * Declares a panel whose opening and tab switches all go through UpdateSubPanels, which keeps the
 * parts, tab colours and remembered tab in step.
 */
#pragma once

#include "ui/panels/PanelGenericController.h"

namespace Tarvanic::Orivale::UI {

class ButtonIconBlock;
class ToolbarController;

/// Finishes and environments in one panel, on two tabs or side by side.
class ToolPanelVisuals : public PanelGenericController {
public:
    void EnableThisPanel(bool enableBlur) override;
    void SwitchToMaterials() { UpdateSubPanels(true); }
    void SwitchToEnviornments() { UpdateSubPanels(false); }
    void UpdateSubPanels(bool showMaterials);

    Kiln::Ref<ToolbarController> m_ToolbarController;
    Kiln::Ref<Kiln::Transform> m_MaterialPanel;
    Kiln::Ref<Kiln::Transform> m_EnvironmentPanel;
    // Both tab buttons are required in tabbed mode.
    Kiln::Ref<ButtonIconBlock> m_MaterialTabButton;
    Kiln::Ref<ButtonIconBlock> m_EnvironmentTabButton;
    bool m_EnableTabbedMode = true;

private:
    void OnClosedViaBlocker() override;

    // Starts as true, so that the first opening shows the materials unless a switch came before
    // it.
    bool m_LastActionWasMaterial = true;
};

}  // namespace Tarvanic::Orivale::UI
