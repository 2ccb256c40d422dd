/*
 * Turns pixel snapping off when a drag begins and on again in a late update, once neither a drag,
 * a press nor any velocity remains.
 */
#include "ui/gallery/ScrollRectCanvas.h"

#include "engine/canvas/Canvas.h"

namespace TarvanicStudios::UI {

void ScrollRectCanvas::OnBeginDrag(Kiln::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    if (autoSwitchPixelPerfect) SetPixelPerfect(false);
}

void ScrollRectCanvas::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    if (!autoSwitchPixelPerfect || ScrollCanvas().m_PixelPerfect || IsDragging() || isClicking) return;
    // Zeroes each axis slower than the limit: (0.01, 3) becomes (0, 3), so snapping waits for the
    // other axis.
    m_Velocity *= glm::step(velocityClampLimit, glm::abs(m_Velocity));
    if (m_Velocity == Kiln::Vector2{}) SetPixelPerfect(true);
}

Kiln::Canvas& ScrollRectCanvas::ScrollCanvas() {
    if (!cachedScrollCanvas) cachedScrollCanvas = Object().GetOrAddComponent<Kiln::Canvas>();
    return *cachedScrollCanvas;
}

void ScrollRectCanvas::SetPixelPerfect(bool isOn) {
    ScrollCanvas().m_OverridePixelPerfect = true;
    ScrollCanvas().m_PixelPerfect = isOn;
}

}  // namespace TarvanicStudios::UI
