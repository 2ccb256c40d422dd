/*
 * Carries a button's enabled state on to the graphics below it, and switches a separate graphic
 * for hovering.
 */
#include "ui/designer/ButtonIconBlock.h"

#include "engine/canvas/graphics/Graphic.h"
#include "settings/UIColorPresetsAsset.h"

namespace Tarvanic::Orivale::UI {

void ButtonIconBlock::SetInteractable(bool interactable) {
    if (m_IsLocked) return;
    Button::SetInteractable(interactable);
    // Hides the hover graphic at once, as the pointer may still be over the button.
    if (!interactable) OnHover(false);

    const UIColorPresetsAsset::ColorPresets& preset = UIColorPresetsAsset::Current().m_DesignPreset;
    // An inactive button, or one with instant transitions, changes its icons without a fade.
    const float seconds = IsActiveAndEnabled() && !m_InstantChildTransitions ? Tints().fadeSeconds : 0;
    for (Kiln::Graphic* graphic : Object().GetComponentsInChildren<Kiln::Graphic>(Kiln::Search::IncludeInactive)) {
        // The button's own graphics are left out, since their tint shows its state.
        if (&graphic->Object() == &Object() || graphic == m_TargetGraphic) continue;
        graphic->FadeTint(interactable ? preset.m_IconInteractOn : preset.m_IconInteractOff, seconds);
    }
}

void ButtonIconBlock::OnHover(bool isOver) {
    if (m_HoverGraphic) m_HoverGraphic->SetEnabled(isOver && IsInteractable());
}

void ButtonIconBlock::OnDisable() {
    Button::OnDisable();
    OnHover(false);
}

}  // namespace Tarvanic::Orivale::UI
