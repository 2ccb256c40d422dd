#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Kiln {

struct TouchPoint {
    int id = 0;
    Vector2 position{};
};

/// Announces the touches on the scene and on the canvases as they arrive, before the frame's updates. The mouse with
/// its left button down is one of them; presses on the immediate-mode overlay are not.
struct TouchManager {
    using TouchEvent = Event<std::span<const TouchPoint>>;

    static TouchManager& Instance();

    TouchEvent TouchesBegan;
    TouchEvent TouchesMoved;
    TouchEvent TouchesEnded;
    TouchEvent TouchesCancelled;
};

}  // namespace Kiln
