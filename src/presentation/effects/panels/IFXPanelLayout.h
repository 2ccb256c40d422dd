#pragma once

#include "engine/canvas/layout/LayoutGroups.h"

namespace Tarvanic::Orivale::UI::Layout {

/// Puts an effect panel beside its tool-bar button, and its children into cells of that button's size. A slider is
/// three cells wide, but counts as one column.
class IFXPanelLayout final : public Kiln::LayoutGroup {
public:
    void SetLayout(Kiln::Axis axis) override;

    Kiln::Ref<Kiln::RectTransform> m_ToolButton;
    Kiln::Ref<Kiln::RectTransform> m_ToolOuterRect;
    /// Of cells and sliders, while the button has no size.
    float m_DefaultSize = 160;
    float m_xOffset = 12;
    float m_yOffset = 0;
    int m_Columns = 1;
    int m_Rows = 1;
    /// In cells: downwards, and to the right.
    float m_RowOffset = 0;
    float m_ColOffset = 0;

private:
    Kiln::LayoutSizes Measure(Kiln::Axis /*axis*/) const override { return {}; }
    void LayoutComplete() override;

    void PlacePanel(float cell) const;
    void PlaceChildren(float cell, float sliderWidth) const;

    /// The button's position that the panel was placed for.
    float m_ButtonY = 0;
};

}  // namespace Tarvanic::Orivale::UI::Layout
