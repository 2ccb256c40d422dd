/*
 * Sets an object's size in the set pass of layout, from what its own sources report, or from a
 * ratio of width to height applied to one of its sides or to its parent.
 */
#include "engine/canvas/layout/Fitters.h"

namespace Kiln {

void ContentSizeFitter::SetLayout(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? m_HorizontalFit : m_VerticalFit;
    if (fit == Fit::Unconstrained) return;
    const LayoutSizes sizes = Layout::SizesOf(Frame(), axis);
    Frame().SetSize(axis, fit == Fit::MinSize ? sizes.min : sizes.preferred);
}

// A value that is not finite is dropped before it is stored. Zero or less is stored, but
// `SetLayout` then leaves the object alone.
void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (!std::isfinite(ratio) || std::exchange(m_AspectRatio, ratio) == ratio) return;
    Layout::MarkDirty();
}

// Ignores the axis and so runs in both set passes; the vertical one works from the final width.
void AspectRatioFitter::SetLayout(Axis /*axis*/) {
    if (m_Mode == Mode::None || !HasUsableRatio()) return;
    RectTransform& rect = Frame();
    if (m_Mode == Mode::WidthControlsHeight) {
        rect.SetSize(Axis::Vertical, rect.Size().x / m_AspectRatio);
    } else if (m_Mode == Mode::HeightControlsWidth) {
        rect.SetSize(Axis::Horizontal, rect.Size().y * m_AspectRatio);
    } else {
        CenterOnParent(SizeBeyondParent());
    }
}

Vector2 AspectRatioFitter::SizeBeyondParent() const {
    const Vector2 parent = Frame().Parent() ? Frame().Parent()->Size() : Vector2{};
    const float atFullWidth = parent.x / m_AspectRatio;
    // With a parent of 200 by 100 and a ratio of 1, fitting takes height 100 and returns (-100,
    // 0), while enveloping takes height 200 and returns (0, 100).
    const float height =
        m_Mode == Mode::FitInParent ? std::min(parent.y, atFullWidth) : std::max(parent.y, atFullWidth);
    return Vector2{height * m_AspectRatio, height} - parent;
}

void AspectRatioFitter::CenterOnParent(Vector2 sizeBeyondParent) const {
    Frame().SetAnchors(Vector2{0}, Vector2{1});
    Frame().SetAnchoredPosition({});
    Frame().SetSizeDelta(sizeBeyondParent);
}

}  // namespace Kiln
