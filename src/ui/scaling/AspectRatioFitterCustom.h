#pragma once

#include "engine/canvas/layout/Fitters.h"

namespace TarvanicStudios::UI::Layout {

/// An aspect fitter that takes its ratio, in every frame, from the screen or from two rectangles.
class AspectRatioFitterCustom : public Kiln::AspectRatioFitter {
public:
    /// `TargetHeight` is the source's width to the target's height, `TargetWidth` the other way round.
    enum class RatioSource { Off, ScreenAspect, TargetHeight, TargetWidth };

    /// A height of zero keeps the ratio as it is.
    void SetRatioValue();
    Kiln::RectTransform& SourceTransform() const { return sourceTransform ? *sourceTransform : Frame(); }
    Kiln::RectTransform& TargetTransform() const { return targetTransform ? *targetTransform : SourceTransform(); }

    RatioSource ratioSource = RatioSource::Off;
    Kiln::Ref<Kiln::RectTransform> targetTransform;
    Kiln::Ref<Kiln::RectTransform> sourceTransform;

private:
    void OnCreate() override { SetRatioValue(); }
    void OnUpdate() override { SetRatioValue(); }
};

/// Asks for a width in proportion to its height.
class LayoutElementRatio : public Kiln::LayoutElement {
public:
    float preferredWidth() const { return Frame().SizeDelta().y * m_PreferredWidthRatio; }
    Kiln::LayoutSizes Sizes(Kiln::Axis axis) const override;

    float m_PreferredWidthRatio = 1;
};

}  // namespace TarvanicStudios::UI::Layout
