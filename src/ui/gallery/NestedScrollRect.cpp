/*
 * Decides at the start of each drag whether this view scrolls or its parents receive the drag, and
 * keeps to that choice until the drag ends. The scroll handle follows only the drags that the view
 * keeps.
 */
#include "ui/gallery/NestedScrollRect.h"

#include <utility>

namespace Tarvanic::Orivale::UI {

void NestedScrollRect::OnFirstFrame() {
    ShowHandle(!m_AutoHideScrollHandle);
    // Without a target the override leaves the parent chain empty, and a handed-on drag reaches
    // nobody.
    if (m_EnableTargetOverride && !m_TargetParentTransform) {
        Kiln::Log::Warning(
            "{} ParentCanvasScrollRect not assigned. Set Inspector to debug mode and assign to the Background "
            "transform of the main canvas",
            Name());
    }
}

// The direction is not known yet, so both sides get to prepare.
void NestedScrollRect::OnPotentialDrag(Kiln::PointerEvent& event) {
    SendToParents(&DragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(Kiln::PointerEvent& event) {
    const Kiln::Vector2 moved = glm::abs(event.delta);
    // A view that scrolls only vertically hands on a movement of (5, 2) but keeps (3, 3), since a
    // tie is not across.
    m_RouteToParent =
        m_EnableNestedControl && ((!m_Horizontal && moved.x > moved.y) || (!m_Vertical && moved.x < moved.y));
    if (m_RouteToParent) return SendToParents(&DragHandler::OnBeginDrag, event);

    ScrollView::OnBeginDrag(event);
    if (m_AutoHideScrollHandle) ShowHandle(true);
}

void NestedScrollRect::OnDrag(Kiln::PointerEvent& event) {
    if (m_RouteToParent) return SendToParents(&DragHandler::OnDrag, event);
    ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(Kiln::PointerEvent& event) {
    // Clears the route while reading it, so the next drag starts undecided.
    if (std::exchange(m_RouteToParent, false)) return SendToParents(&DragHandler::OnEndDrag, event);

    ScrollView::OnEndDrag(event);
    if (m_AutoHideScrollHandle) ShowHandle(false);
}

void NestedScrollRect::SendToParents(void (Kiln::DragHandler::*method)(Kiln::PointerEvent&),
                                     Kiln::PointerEvent& event) const {
    const Kiln::Transform* next = m_EnableTargetOverride ? m_TargetParentTransform.Get() : Transform().Parent();
    // Goes on to the root instead of stopping at the first object that handles the event.
    for (; next; next = next->Parent()) Kiln::SendTo(&next->Object(), method, event);
}

void NestedScrollRect::ShowHandle(bool show) const {
    if (m_VerticalBar && m_VerticalBar->Transform().ChildCount() > 0) {
        m_VerticalBar->Transform().Child(0).Object().SetActive(show);
    }
}

}  // namespace Tarvanic::Orivale::UI
