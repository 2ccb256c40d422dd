#include "engine/canvas/layout/Fitters.h"

namespace Kiln {

void ContentSizeFitter::SetLayout(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? m_HorizontalFit : m_VerticalFit;
    if (fit == Fit::Unconstrained) return;
    const LayoutSizes sizes = Layout::SizesOf(Frame(), axis);
    Frame().SetSize(axis, fit == Fit::MinSize ? sizes.min : sizes.preferred);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (!std::isfinite(ratio) || std::exchange(m_AspectRatio, ratio) == ratio) return;
    Layout::MarkDirty();
}

void AspectRatioFitter::SetLayout(Axis /*axis*/) {
    if (m_Mode == Mode::None || !std::isfinite(m_AspectRatio) || m_AspectRatio <= 0) return;
    RectTransform& rect = Frame();
    if (m_Mode == Mode::WidthControlsHeight) {
        rect.SetSize(Axis::Vertical, rect.Size().x / m_AspectRatio);
    } else if (m_Mode == Mode::HeightControlsWidth) {
        rect.SetSize(Axis::Horizontal, rect.Size().y * m_AspectRatio);
    } else {
        const Vector2 parent = rect.Parent() ? rect.Parent()->Size() : Vector2{};
        const float heightAtFullWidth = parent.x / m_AspectRatio;
        const float height = m_Mode == Mode::FitInParent ? std::min(parent.y, heightAtFullWidth) : std::max(parent.y, heightAtFullWidth);
        rect.SetAnchors(Vector2{0}, Vector2{1});
        rect.SetAnchoredPosition({});
        rect.SetSizeDelta(Vector2{height * m_AspectRatio, height} - parent);
    }
}

}  // namespace Kiln
