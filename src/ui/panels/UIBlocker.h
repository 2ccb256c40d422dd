#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

/// An element, anchored to stretch over its canvas, that can be sized to keep presses from a region of the screen.
class UIBlocker : public Kiln::Component {
public:
    /// `left` and `top` are canvas units. `width` and `height` are the pixels from the screen's top left to the
    /// region's far edges.
    void SetExtents(float left, float top, float width, float height);
};

}  // namespace Tarvanic::Orivale::UI
