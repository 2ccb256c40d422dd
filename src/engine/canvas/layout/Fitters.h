#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Kiln {

/// Sizes its object to what the object's own layout sources ask for.
class ContentSizeFitter : public CanvasBehaviour, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    void SetLayout(Axis axis) override;

    Fit m_HorizontalFit = Fit::Unconstrained;
    Fit m_VerticalFit = Fit::Unconstrained;
};

/// Keeps its object at a ratio of width to height. One that is not positive and finite is not applied.
class AspectRatioFitter : public CanvasBehaviour, public LayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    void SetLayout(Axis axis) override;
    virtual void SetAspectRatio(float ratio);

    Mode m_Mode = Mode::None;
    float m_AspectRatio = 1;

protected:
    bool HasUsableRatio() const { return std::isfinite(m_AspectRatio) && m_AspectRatio > 0; }
    /// For the two modes that fit to the parent: by how much it is the larger, and taking that size.
    Vector2 SizeBeyondParent() const;
    void CenterOnParent(Vector2 sizeBeyondParent) const;
};

}  // namespace Kiln
