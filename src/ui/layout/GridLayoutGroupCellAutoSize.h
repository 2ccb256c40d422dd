#pragma once

#include "engine/canvas/layout/LayoutGroups.h"

namespace Tarvanic::Orivale::UI::Layout {

/// A grid of square cells that fill its width. It is as tall as its rows, and no shorter than its parent.
class SquareCellGrid : public Kiln::GridLayoutGroup {
protected:
    float CellSide(int columns) const;
    /// Sizes the cells and the grid, and gives every label below it this font size for each unit of a cell's side.
    void FitCells(int columns, int rows, float fontSizePerUnit);
};

/// The gallery's grid. It takes its number of columns or rows from the device's shape and size, and works its cells out
/// again when the number of items or the room changes.
class GridLayoutGroupCellAutoSize : public SquareCellGrid {
public:
    int numItemsInGrid() const { return m_NumItems; }
    void SetNumItemsInGrid(int count) { m_NumItems = count; }
    /// Has it use fewer columns where more than `cells` could be within `border` of its parent at once.
    void LimitCellsInView(int cells, float border);
    virtual int GetNumOfColumns() const { return m_NumCols; }
    virtual int GetNumOfRows() const { return m_NumRows; }

    void CalculateLayoutInput(Kiln::Axis axis) override;

    /// For a cell of 400 units.
    float m_ReferenceFontSize = 24;
    int m_NumCols = 1;
    int m_NumRows = 1;

private:
    void CustomCalculateLayoutInputHorizontal();
    int ColumnsWithinLimit() const;

    int m_NumItems = 1;
    int m_LastNumItems = -1;
    Kiln::Vector2 m_LastRoom{};
    int m_MaxCellsInView = 0;  // no limit
    float m_ViewBorder = 0;
};

}  // namespace Tarvanic::Orivale::UI::Layout

/// A placeholder without behaviour.
class GridLayoutGroupCellAutoSizeOBX : public Kiln::Component {};
