/*
 * Feeds a ratio of two lengths to the aspect fitter, and derives a layout width from a height.
 */
#include "ui/scaling/AspectRatioFitterCustom.h"

#include "engine/platform/Screen.h"

namespace TarvanicStudios::UI::Layout {

void AspectRatioFitterCustom::SetRatioValue() {
    const Kiln::Vector2 source = SourceTransform().Size();
    const Kiln::Vector2 target = TargetTransform().Size();
    Kiln::Vector2 shape{};
    switch (ratioSource) {
        case RatioSource::Off: return;
        case RatioSource::ScreenAspect: shape = Kiln::Screen::Size(); break;
        // With a source of 300 by 200 and a target of 400 by 100 this gives 300 / 100 = 3, while
        // TargetWidth gives 400 / 200 = 2.
        case RatioSource::TargetHeight: shape = {source.x, target.y}; break;
        case RatioSource::TargetWidth: shape = {target.x, source.y}; break;
    }
    if (shape.y != 0) SetAspectRatio(shape.x / shape.y);
}

Kiln::LayoutSizes LayoutElementRatio::Sizes(Kiln::Axis axis) const {
    Kiln::LayoutSizes sizes = LayoutElement::Sizes(axis);
    // The vertical sizes pass through unchanged. A height of 40 and a ratio of 1.5 ask for a width
    // of 60.
    if (axis == Kiln::Axis::Horizontal) sizes.preferred = preferredWidth();
    return sizes;
}

}  // namespace TarvanicStudios::UI::Layout
