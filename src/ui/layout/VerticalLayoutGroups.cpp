/*
 * Sizes a scroll view's content from the column inside it before the column arranges its own
 * children.
 */
#include "ui/layout/VerticalLayoutGroups.h"

#include "engine/core/Log.h"

namespace Tarvanic::Orivale::UI::Layout {

void VerticalLayoutHeightOverrideScrollRect::SetLayout(Kiln::Axis axis) {
    if (axis == Kiln::Axis::Vertical) {
        const Kiln::Ref<Kiln::RectTransform> parent = Frame().Parent();
        // Found on the first vertical pass and kept from then on.
        if (!m_ScrollRectContent) m_ScrollRectContent = parent;
        if (!m_ScrollRectViewport) m_ScrollRectViewport = parent->Parent();
        // In a viewport 600 high, a column of 400 gives 600 and one of 900 gives 900.
        m_ScrollRectContent->SetSize(axis, std::max(m_ScrollRectViewport->Size().y, Frame().Size().y));
    }
    VerticalLayoutGroup::SetLayout(axis);
}

void VerticalLayoutGroupCustom::LayoutComplete() {
    if (m_IsRegisteredForRebuilds) Kiln::Log::Info("ICanvasElement.LayoutComplete");
}

}  // namespace Tarvanic::Orivale::UI::Layout
