/*
 * Arranges an object's children in a row, a column or a grid. The input pass gathers the children
 * and stores what they need together, which a parent's layout can read; the set pass then divides
 * the size that the object really got and places each child. The child list is gathered in the
 * horizontal input pass alone and shared by all later steps, so that pass must come first.
 */
#include "engine/canvas/layout/LayoutGroups.h"

#include <algorithm>

namespace Kiln {
namespace {

int Index(Axis axis) {
    return static_cast<int>(axis);
}

// One enabled source that opts out is enough, whatever its priority.
bool IsLeftOut(const RectTransform& rect) {
    return std::ranges::any_of(rect.FindParts().sources, [](const auto& entry) {
        return entry.first->IsEnabled() && entry.second->IgnoresLayout();
    });
}

}  // namespace

void LayoutGroup::CalculateLayoutInput(Axis axis) {
    if (axis == Axis::Horizontal) {
        m_Children.clear();
        for (RectTransform* child : Frame().Children()) {
            if (child->Object().IsActiveSelf() && !IsLeftOut(*child)) m_Children.emplace_back(child);
        }
    }
    m_Sizes[Index(axis)] = Measure(axis);
}

// Negative spare room is shared out by the alignment too: content 20 too wide and centred starts
// 10 before the padding's edge.
float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
    const int i = Index(axis);
    const float spare = Frame().Size()[i] - m_Padding.Total()[i] - contentSize;
    return (axis == Axis::Horizontal ? m_Padding.left : m_Padding.top) + spare * m_ChildAlignment[i];
}

// Anchored to the parent's top left corner with y pointing up, so distances down are negated:
// start 10, size 40 and pivot 0.5 give y = -30. The other axis keeps its position.
void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float start, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSize(axis, size);
    Vector2 position = child.AnchoredPosition();
    position[Index(axis)] =
        axis == Axis::Horizontal ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    const float own = child.SizeDelta()[Index(axis)];
    // A child that is not controlled has equal minimum and preferred sizes, so a lack of room
    // never shrinks it.
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{own, own, 0};
    if (axis == Axis::Horizontal ? m_ExpandChildWidth : m_ExpandChildHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0F);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
    const bool isAlong = axis == m_Direction;
    const auto combine = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    LayoutSizes total{0, 0, 0};
    for (const Ref<RectTransform>& child : LaidOutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    // The signed count lets an empty group yield -1, which is raised to 0 gaps. Three children of
    // 50 with spacing 10 and padding 10 in total ask for 150 + 20 + 10 = 180.
    const auto gaps = static_cast<float>(isAlong ? std::max<std::ptrdiff_t>(std::ssize(LaidOutChildren()) - 1, 0) : 0);
    const float frame = m_Padding.Total()[Index(axis)] + gaps * m_Spacing;
    return {total.min + frame, total.preferred + frame, total.flexible};
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    const float size = Frame().Size()[Index(axis)];
    const float padding = m_Padding.Total()[Index(axis)];
    if (axis != m_Direction) {
        for (const Ref<RectTransform>& child : LaidOutChildren()) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // Across the direction each child has the room to itself. In a frame of 100 with
            // padding 20, a preferred size of 50 stays 50, but a flexible child gets 80; a minimum
            // of 90 wins over both and overflows.
            const float cell = Clamp(size - padding, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            PlaceInCell(*child, axis, StartOffset(axis, cell), cell);
        }
        return;
    }

    const LayoutSizes total = Measure(axis);
    const float spare = std::max(size - total.preferred, 0.0F);
    // How far all children go from minimum to preferred: with totals of 100 and 200 and a size of
    // 150 it is 0.5, so a child asking for 20 to 60 gets 40.
    const float growth = InverseLerp(total.min, total.preferred, size);
    // Alignment matters only if room is left that no child takes. Otherwise the content counts as
    // filling the frame and starts right at the padding.
    float start = StartOffset(axis, (spare > 0 && total.flexible <= 0 ? total.preferred : size) - padding);
    for (const Ref<RectTransform>& child : LaidOutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // Spare room goes by weight: 90 between weights 1 and 2 adds 30 and 60.
        const float cell = Lerp(sizes.min, sizes.preferred, growth) +
                           (sizes.flexible > 0 ? spare * sizes.flexible / total.flexible : 0);
        PlaceInCell(*child, axis, start, cell);
        start += cell + m_Spacing;
    }
}

// A child that keeps its own size may be smaller than its cell, and is then aligned inside it:
// size 40 in a centred cell of 100 moves by 30.
void LinearLayoutGroup::PlaceInCell(RectTransform& child, Axis axis, float start, float cell) const {
    const float size = Controls(axis) ? cell : child.SizeDelta()[Index(axis)];
    PlaceChild(child, axis, start + (cell - size) * m_ChildAlignment[Index(axis)], size);
}

Vector2Int GridLayoutGroup::CellCount() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    // Rounds up, so 7 children at 3 per line need 3 lines.
    const auto linesOf = [count](int perLine) { return (count + perLine - 1) / perLine; };
    const int fixed = std::max(m_ConstraintCount, 1);
    if (m_Constraint == Constraint::FixedRowCount) return {std::max(linesOf(fixed), 1), fixed};
    if (m_Constraint == Constraint::FixedColumnCount) return {fixed, linesOf(fixed)};
    // One spacing is added because n columns have only n - 1 gaps: 320 wide with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing the last column.
    const float room = Frame().Size().x - m_Padding.Total().x + m_Spacing.x + 0.001F;
    const float fitting = room / std::max(m_CellSize.x + m_Spacing.x, 0.001F);
    const int columns = static_cast<int>(Clamp(fitting, 1.0F, static_cast<float>(std::max(count, 1))));
    return {columns, linesOf(columns)};
}

float GridLayoutGroup::ContentSize(Axis axis) const {
    // Takes off the spacing after the last cell; with no rows that would be negative, hence the
    // floor of 0.
    return std::max(((m_CellSize + m_Spacing) * Vector2{CellCount()} - m_Spacing)[Index(axis)], 0.0F);
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
    const float padding = m_Padding.Total()[Index(axis)];
    const float size = ContentSize(axis) + padding;
    if (axis == Axis::Vertical || m_Constraint != Constraint::Flexible) return {size, size, -1};
    // A flexible grid must not ask for the width that it happens to have: it would like to be square.
    const float columns = std::ceil(std::sqrt(static_cast<float>(LaidOutChildren().size())));
    // The minimum is a single column; 10 children prefer 4 columns, the root rounded up.
    return {m_CellSize.x + padding, (m_CellSize.x + m_Spacing.x) * columns - m_Spacing.x + padding, -1};
}

void GridLayoutGroup::SetLayout(Axis axis) {
    // The column count is needed on both axes: with 3 columns, index 4 lands in column 1 of row 1,
    // counted from 0.
    const int columns = CellCount().x;
    const float start = StartOffset(axis, ContentSize(axis));
    for (int index = 0; const Ref<RectTransform>& child : LaidOutChildren()) {
        const Vector2 offset = (m_CellSize + m_Spacing) * Vector2(index % columns, index / columns);
        PlaceChild(*child, axis, start + offset[Index(axis)], m_CellSize[Index(axis)]);
        ++index;
    }
}

}  // namespace Kiln
