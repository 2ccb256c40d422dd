#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Watched.h"

namespace Kiln {

class Painter;

/// What a canvas object shows; an object has at most one. What it paints from is a `PaintedValue` or changes through a
/// setter that calls `RequestRepaint`, and one whose look moves with time says from `Paint` when it next changes
/// (`CanvasSystem::PaintAgainAt`), so that the canvases are painted only when something changed. This base paints
/// nothing, and only catches presses.
class Graphic : public CanvasBehaviour {
public:
    /// `color` is its own colour times its tint and the alpha of the groups above it.
    virtual void Paint(Painter& /*painter*/, const Rect& /*area*/, const Color& /*color*/) {}
    /// Whether a press at this point of its rectangle hits it.
    virtual bool IsHit(Vector2 /*localPoint*/) const { return true; }

    /// A second colour that multiplies its own. Controls show their state with it.
    Color Tint() const;
    /// Whether the tint is still on its way.
    bool IsFading() const;
    /// Fades the tint in unscaled time.
    void FadeTint(const Color& target, float seconds);

    PaintedValue<Color> m_Color = Colors::kWhite;
    bool m_RaycastTarget = true;

private:
    Color m_TintFrom = Colors::kWhite;
    Color m_TintTo = Colors::kWhite;
    double m_FadeStart = 0;
    float m_FadeSeconds = 0;
};

}  // namespace Kiln
