/*
 * Passes a chosen camera mode on to the `InteractionManager` and shows its icon in the panel. The
 * manager holds the mode; enabling the panel reads it back.
 */
#include "editor/interaction/InteractionModeUI.h"

#include "editor/tools/EnumEventAssets.h"
#include "engine/scene/Scene.h"
#include "ui/designer/ToolPanelGeneric.h"

namespace Tarvanic::Orivale::Interaction {

void InteractionModeUI::OnCreate() {
    m_InteractionManager = Kiln::FindComponent<InteractionManager>();
}

void InteractionModeUI::OnEnable() {
    SetInteractionMode(m_InteractionManager->interactionMode());
}

void InteractionModeUI::SetInteractionMode(InputMode mode) {
    m_InteractionManager->SetInteractionMode(mode);
    // The enum value serves as the icon index, so the panel's icons must follow the order of
    // `InputMode`.
    if (m_CamControlPreview) m_CamControlPreview->SetDefaultIcon(static_cast<int>(mode));
}

void InteractionModeUI::SetInteractionMode(const ::Orivale::EnumEventAssets::EnumEventAsset_InputMode& state) {
    SetInteractionMode(state.Value());
}

}  // namespace Tarvanic::Orivale::Interaction
