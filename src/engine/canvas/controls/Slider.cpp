/*
 * Turns a pointer's place along a track into a value, and a value back into anchors. A press runs
 * through the drag handler, which measures the pointer's share of the parent's length; the value
 * is then limited and stored, the handle and fill are re-anchored, and listeners hear of it only
 * if the stored number differs.
 */
#include "engine/canvas/controls/Slider.h"

#include <utility>

namespace Kiln {
namespace {

/// Where a point of the screen lies along the parent of `part`: 0 at its start, 1 at its end.
float ShareAt(const RectTransform& part, Axis axis, Vector2 screenPosition) {
    // The part must have a parent, as it is dereferenced unchecked.
    const RectTransform& track = *part.Parent();
    const Rect area = track.LocalRect();
    const int i = static_cast<int>(axis);
    // A track without length gives 0 instead of a division by zero. The share is not limited here:
    // a pointer beyond the ends gives less than 0 or more than 1.
    return area.Size()[i] > 0 ? (track.FromScreen(screenPosition)[i] - area.Min()[i]) / area.Size()[i] : 0;
}

void AnchorAlong(RectTransform* part, Axis axis, float from, float to) {
    if (!part) return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    min[static_cast<int>(axis)] = from;
    max[static_cast<int>(axis)] = to;
    part->SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so setting 12 on a slider from 0 to 10 that stands at
    // 10 raises nothing.
    if (m_Value != before) ValueChanged(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    // Rounding comes before clamping, so the bounds win: in a range of 0 to 2.5, 2.7 rounds to 3
    // and ends as 2.5.
    m_Value = Clamp(m_WholeNumbers ? std::nearbyint(value) : value, m_Min, m_Max);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValueWithoutNotify(m_Value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const RectTransform* part = m_Handle ? m_Handle : m_Fill;
    if (part && IsInteractable()) SetValue(Lerp(m_Min, m_Max, ShareAt(*part, m_Axis, event.position)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    AnchorAlong(m_Fill, m_Axis, 0, share);
    AnchorAlong(m_Handle, m_Axis, share, share);
}

void Scrollbar::Show(float value, float size) {
    m_Value = Clamp01(value);
    m_Size = Clamp01(size);
    // The handle travels only the part of the bar that it does not cover: value 0.5 and size 0.2
    // put it from 0.4 to 0.6.
    const float start = m_Value * (1 - m_Size);
    AnchorAlong(m_Handle, m_Axis, start, start + m_Size);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!m_Handle) return;
    m_Grip = ShareAt(*m_Handle, m_Axis, event.position) - m_Value * (1 - m_Size);
    // A press outside the handle takes it by its middle, so it jumps there. With size 0.2 and
    // value 0.5, a press at 0.45 keeps a grip of 0.05, while one at 0.9 gets 0.1 and moves the
    // value to 1.
    if (m_Grip < 0 || m_Grip > m_Size) m_Grip = m_Size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    // A handle that fills the bar has no travel, and the division below would be by zero.
    if (!m_Handle || m_Size >= 1 || !IsInteractable()) return;
    const float before = m_Value;
    Show((ShareAt(*m_Handle, m_Axis, event.position) - m_Grip) / (1 - m_Size), m_Size);
    if (m_Value != before) ValueChanged(m_Value);
}

}  // namespace Kiln
