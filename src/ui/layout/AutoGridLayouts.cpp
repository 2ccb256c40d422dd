/*
 * Sizes square grid cells from the available width during the horizontal layout pass, after the
 * base class has done its own part.
 */
#include "ui/layout/AutoGridLayouts.h"

#include "engine/platform/Screen.h"

namespace Tarvanic::Orivale::UI::Layout {

void AutoGridLayoutCustom::CalculateLayoutInput(Kiln::Axis axis) {
    GridLayoutGroup::CalculateLayoutInput(axis);
    if (axis != Kiln::Axis::Horizontal) return;

    const float screenWidth = Kiln::Screen::Size().x;
    // Must precede FitCells, which subtracts the spacing from the width. Unfixed, it doubles at
    // 2048 pixels.
    m_Spacing = m_ReferenceSpacing * (m_UseFixedSpacing ? 1 : screenWidth / 1024);
    const int columns = screenWidth > m_ReferenceSize.x / 2 ? 4 : 2;
    const int count = std::max({1, m_NumItems, Transform().ChildCount()});
    // Rounds the rows up: 5 items in 4 columns take 2.
    FitCells(columns, (count + columns - 1) / columns, m_ReferenceFontSize / 310);
}

void GridLayoutAutoSpacing::CalculateLayoutInput(Kiln::Axis axis) {
    GridLayoutGroup::CalculateLayoutInput(axis);
    if (axis != Kiln::Axis::Horizontal) return;
    m_CellSize = Kiln::Vector2{std::min(std::trunc(CellSide(3)), Frame().Size().y - m_Padding.Total().y)};
}

}  // namespace Tarvanic::Orivale::UI::Layout
