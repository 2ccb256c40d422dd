/*
 * Derives a square cell size from the grid's width and a column count, then sets the labels' font
 * size and the grid's height to match. The device grid does this in the horizontal pass, and only
 * when its inputs have changed. Its column count starts from the device's shape and shrinks while
 * too many cells could be in view.
 */
#include "ui/layout/GridLayoutGroupCellAutoSize.h"

#include "engine/canvas/graphics/Label.h"
#include "settings/device/ProjectCapabilities.h"

namespace Tarvanic::Orivale::UI::Layout {
namespace {

using namespace ProjectCapabilities;

constexpr float kReferenceCellSide = 400;

int ColumnsForDevice() {
    // Tested first, so a physically small device with a wide screen gets 3 to 5 columns.
    if (IsWideScreen()) return !IsLandscape() ? 3 : IsSmallScreen() ? 4 : 5;
    if (IsPhysicallySmallDevice()) return !IsLandscape() && IsSmallScreen() ? 2 : 3;
    return IsLandscape() ? 4 : 3;
}

int RowsForDevice() {
    return IsLandscape() ? 3 : IsWideScreen() ? 5 : 4;
}

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

float ParentHeight(const Kiln::RectTransform& rect) {
    return rect.Parent() ? rect.Parent()->Size().y : 0;
}

}  // namespace

// Width 1000, padding 40 and 4 columns with spacing 20 give (1000 - 60 - 40) / 4 = 225.
float SquareCellGrid::CellSide(int columns) const {
    const auto count = static_cast<float>(columns);
    return (Frame().Size().x - m_Spacing.x * (count - 1) - m_Padding.Total().x) / count;
}

void SquareCellGrid::FitCells(int columns, int rows, float fontSizePerUnit) {
    const float side = CellSide(columns);
    m_CellSize = Kiln::Vector2{side};
    for (Kiln::Label* label : Object().GetComponentsInChildren<Kiln::Label>(Kiln::Search::IncludeInactive)) {
        label->SetFontSize(std::floor(side * fontSizePerUnit));
    }
    // Counts one spacing for each row, the last included: 3 rows of 225 with spacing 20 make 735.
    const float rowsHeight = static_cast<float>(rows) * (side + m_Spacing.y);
    Frame().SetSize(Kiln::Axis::Vertical, std::max(ParentHeight(Frame()), rowsHeight));
}

void GridLayoutGroupCellAutoSize::LimitCellsInView(int cells, float border) {
    m_MaxCellsInView = cells;
    m_ViewBorder = border;
    // Makes the next pass work the cells out again even if items and room are unchanged.
    m_LastNumItems = -1;
}

void GridLayoutGroupCellAutoSize::CalculateLayoutInput(Kiln::Axis axis) {
    GridLayoutGroup::CalculateLayoutInput(axis);
    if (axis == Kiln::Axis::Horizontal) CustomCalculateLayoutInputHorizontal();
}

void GridLayoutGroupCellAutoSize::CustomCalculateLayoutInputHorizontal() {
    // Leaves out the grid's own height, which FitCells sets, so a result does not count as new
    // room.
    const Kiln::Vector2 room{Frame().Size().x, ParentHeight(Frame())};
    if (m_NumItems == 0 || (m_NumItems == m_LastNumItems && room == m_LastRoom)) return;
    m_LastNumItems = m_NumItems;
    m_LastRoom = room;

    // Children beyond the announced number still get rows.
    const int count = std::max({1, m_NumItems, static_cast<int>(LaidOutChildren().size())});
    int columns = 1;
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        columns = m_ConstraintCount = ColumnsWithinLimit();
        rows = DivideRoundingUp(count, columns);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount = RowsForDevice();
        columns = DivideRoundingUp(count, rows);
    }
    FitCells(columns, rows, m_ReferenceFontSize / kReferenceCellSide);
}

// Drops columns until the limit holds or one is left; fewer columns mean larger cells and fewer
// rows. The extra side in the reach allows for rows cut off at the edges. With the 225 cells
// above, a parent height of 1000 and a border of 100, 1425 / 245 rounds up to 6 rows, or 24 cells.
// Under a limit of 15 it takes 3 columns, whose 5 rows make exactly 15.
int GridLayoutGroupCellAutoSize::ColumnsWithinLimit() const {
    const auto cellsInView = [this](int columns) {
        const float side = CellSide(columns);
        const float reach = ParentHeight(Frame()) + 2 * m_ViewBorder + side;
        return static_cast<float>(columns) * std::ceil(reach / (side + m_Spacing.y));
    };
    int columns = ColumnsForDevice();
    while (m_MaxCellsInView > 0 && columns > 1 && cellsInView(columns) > static_cast<float>(m_MaxCellsInView))
        --columns;
    return columns;
}

}  // namespace Tarvanic::Orivale::UI::Layout
