/*
 * Turns pointer events into the pressed and hovered flags of a control, and those into the tint of
 * its graphic. ShowState picks the tint whenever a flag or the tints change. Buttons and toggles
 * add only what a click does, after asking IsInteractable. An override of OnEnable or OnDisable
 * has to call the one here.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"

namespace Kiln {

bool Selectable::IsInteractable() const {
    if (!m_Interactable) return false;
    // One enabled group that forbids it is enough, at any height; a group that is itself disabled
    // has no say.
    for (const RectTransform* rect = &Frame(); rect; rect = rect->Parent()) {
        const CanvasGroup* group = rect->FindParts().group;
        if (group && group->IsEnabled() && !group->m_Interactable) return false;
    }
    return true;
}

void Selectable::SetInteractable(bool interactable) {
    if (m_Interactable == interactable) return;
    m_Interactable = interactable;
    // A control that cannot be used does not keep the selection.
    if (!interactable && EventSystem::Selected() == this) EventSystem::Select(nullptr);
    ShowState(true);
}

void Selectable::SetTints(const ColorBlock& tints) {
    if (m_Tints == tints) return;
    m_Tints = tints;
    ShowState(true);
}

void Selectable::Select() {
    EventSystem::Select(this);
}

void Selectable::OnPointerDown(PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    m_IsPressed = true;
    Select();
    ShowState(true);
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
    // Cleared without asking IsInteractable, since the control may have been switched off during
    // the press.
    m_IsPressed = false;
    ShowState(true);
}

void Selectable::OnHover(bool isOver) {
    m_IsHovered = isOver;
    ShowState(true);
}

void Selectable::OnEnable() {
    CanvasBehaviour::OnEnable();
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
    ShowState(false);
}

void Selectable::OnDisable() {
    CanvasBehaviour::OnDisable();
    // The release may never reach a disabled control, which would then come back looking pressed.
    m_IsPressed = m_IsHovered = false;
    if (EventSystem::Selected() == this) EventSystem::Select(nullptr);
}

void Selectable::ShowState(bool fades) {
    if (!m_TargetGraphic || !IsActiveAndEnabled()) return;
    // The first match wins, so a pressed control keeps that tint when the pointer slides off it.
    const Color& tint = !IsInteractable() ? m_Tints.disabled
                        : m_IsPressed     ? m_Tints.pressed
                        : m_IsHovered     ? m_Tints.highlighted
                                          : m_Tints.normal;
    m_TargetGraphic->FadeTint(tint * m_Tints.multiplier, fades ? m_Tints.fadeSeconds : 0);
}

void Button::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) Clicked();
}

void Toggle::SetIsOn(bool isOn) {
    if (m_IsOn == isOn) return;
    // The state and the check graphic are up to date before listeners hear of it.
    SetIsOnWithoutNotify(isOn);
    ValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    m_IsOn = isOn;
    if (m_CheckGraphic) m_CheckGraphic->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetIsOnWithoutNotify(m_IsOn);
}

}  // namespace Kiln
