#pragma once

#include <array>
#include <vector>

#include "engine/canvas/layout/Layout.h"

namespace Kiln {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float distance) { return {distance, distance, distance, distance}; }
    constexpr Vector2 Total() const { return {left + right, top + bottom}; }
};

/// Where content lies in spare room, as fractions from the top left.
namespace Alignment {
inline constexpr Vector2 kUpperLeft{0, 0}, kUpperCenter{0.5F, 0}, kUpperRight{1, 0};
inline constexpr Vector2 kMiddleLeft{0, 0.5F}, kMiddleCenter{0.5F, 0.5F}, kMiddleRight{1, 0.5F};
inline constexpr Vector2 kLowerLeft{0, 1}, kLowerCenter{0.5F, 1}, kLowerRight{1, 1};
}  // namespace Alignment

/// Places its object's active children.
class LayoutGroup : public CanvasBehaviour, public LayoutSource, public LayoutController {
public:
    /// The horizontal pass collects the children.
    void CalculateLayoutInput(Axis axis) override;
    LayoutSizes Sizes(Axis axis) const override { return m_Sizes[static_cast<int>(axis)]; }
    bool ControlsChildren() const override { return true; }

    Padding m_Padding;
    Vector2 m_ChildAlignment = Alignment::kUpperLeft;

protected:
    const std::vector<Ref<RectTransform>>& LaidOutChildren() const { return m_Children; }
    virtual LayoutSizes Measure(Axis axis) const = 0;
    /// Where content of this size starts, from the left or top edge.
    float StartOffset(Axis axis, float contentSize) const;
    static void PlaceChild(RectTransform& child, Axis axis, float start, float size);

private:
    std::vector<Ref<RectTransform>> m_Children;
    std::array<LayoutSizes, 2> m_Sizes;
};

/// A row or a column. Children get their minimum sizes, then their preferred ones, then shares of the rest.
class LinearLayoutGroup : public LayoutGroup {
public:
    void SetLayout(Axis axis) override;

    float m_Spacing = 0;
    /// Off, children keep the size that they have.
    bool m_ControlChildWidth = true;
    bool m_ControlChildHeight = true;
    /// Makes every child flexible.
    bool m_ExpandChildWidth = false;
    bool m_ExpandChildHeight = false;

protected:
    explicit LinearLayoutGroup(Axis direction) : m_Direction(direction) {}
    LayoutSizes Measure(Axis axis) const override;

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? m_ControlChildWidth : m_ControlChildHeight; }
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
    void PlaceInCell(RectTransform& child, Axis axis, float start, float cell) const;

    Axis m_Direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void SetLayout(Axis axis) override;

    Vector2 m_CellSize{100};
    Vector2 m_Spacing{};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;

protected:
    LayoutSizes Measure(Axis axis) const override;

private:
    /// Columns and rows.
    Vector2Int CellCount() const;
    float ContentSize(Axis axis) const;
};

}  // namespace Kiln
