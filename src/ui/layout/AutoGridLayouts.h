#pragma once

#include "ui/layout/GridLayoutGroupCellAutoSize.h"

namespace Tarvanic::Orivale::UI::Layout {

/// Four square cells across, or two on a narrow screen, worked out in every layout pass.
class AutoGridLayoutCustom : public SquareCellGrid {
public:
    void SetNumItems(int items) { m_NumItems = items; }
    void CalculateLayoutInput(Kiln::Axis axis) override;

    /// Unless it is fixed, this is the spacing on a screen of 1024 pixels.
    Kiln::Vector2 m_ReferenceSpacing{16, 64};
    bool m_UseFixedSpacing = true;
    /// For a cell of 310 units.
    float m_ReferenceFontSize = 16;
    /// A screen of at most half this width is narrow.
    Kiln::Vector2 m_ReferenceSize{1024, 768};

private:
    int m_NumItems = 0;
};

/// Three square cells across, no taller than the grid.
class GridLayoutAutoSpacing : public SquareCellGrid {
public:
    void CalculateLayoutInput(Kiln::Axis axis) override;
};

}  // namespace Tarvanic::Orivale::UI::Layout
