/*
 * Places the panel by its tool-bar button and arranges its children in rows. The horizontal pass
 * does the work for both axes, and the vertical one is ignored. LayoutComplete repeats it if the
 * button's height has changed from the one kept in m_ButtonY.
 */
#include "presentation/effects/panels/IFXPanelLayout.h"

#include "engine/canvas/controls/Slider.h"

namespace Tarvanic::Orivale::UI::Layout {

void IFXPanelLayout::SetLayout(Kiln::Axis axis) {
    if (axis != Kiln::Axis::Horizontal || !m_ToolOuterRect || !m_ToolButton) return;
    const float buttonWidth = m_ToolButton->Size().x;
    // An active button 80 wide gives cells of 80 and sliders of 240. One that is inactive or
    // narrower than 1 gives m_DefaultSize for both.
    const bool followsButton = m_ToolButton->Object().IsActive() && buttonWidth >= 1;
    const float cell = followsButton ? buttonWidth : m_DefaultSize;
    m_ButtonY = m_ToolButton->AnchoredPosition().y;
    PlacePanel(cell);
    PlaceChildren(cell, followsButton ? 3 * cell : m_DefaultSize);
}

void IFXPanelLayout::LayoutComplete() {
    // The vertical pass comes after this group's, and moves the button when the window has been resized.
    if (m_ToolOuterRect && m_ToolButton && m_ToolButton->AnchoredPosition().y != m_ButtonY)
        SetLayout(Kiln::Axis::Horizontal);
}

void IFXPanelLayout::PlacePanel(float cell) const {
    // With a cell of 80, an m_xOffset of 12 and an m_ColOffset of 1, x is 80 + 12 + 80 = 172.
    const float x = m_ChildAlignment == Kiln::Alignment::kUpperRight ? 0 : cell + m_xOffset + cell * m_ColOffset;
    const float y = m_ToolOuterRect->AnchoredPosition().y + m_ButtonY - cell * m_RowOffset - m_yOffset;
    Frame().SetAnchoredPosition({x, y});
    Frame().SetSizeDelta(cell * Kiln::Vector2(m_Columns, m_Rows));
}

void IFXPanelLayout::PlaceChildren(float cell, float sliderWidth) const {
    Kiln::Vector2 inset{};
    int column = 0;
    for (Kiln::RectTransform* child : Frame().Children()) {
        // A skipped child uses up no column, so hiding one closes the gap.
        if (!child->Object().IsActive() || !child->GetComponent<Kiln::Graphic>()) continue;
        // Compares before counting. With two columns the third child finds 2, moves to the next
        // row and is itself counted as its first, hence the 1.
        if (column++ == m_Columns) {
            column = 1;
            inset = {0, inset.y + cell};
        }
        const float width = child->GetComponent<Kiln::Slider>() ? sliderWidth : cell;
        PlaceChild(*child, Kiln::Axis::Horizontal, inset.x, width);
        PlaceChild(*child, Kiln::Axis::Vertical, inset.y, cell);
        inset.x += width;
    }
}

}  // namespace Tarvanic::Orivale::UI::Layout
