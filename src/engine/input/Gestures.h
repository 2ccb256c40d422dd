#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Gestures on the scene; a press on the interface never reaches them. Each reports while it is enabled. The mouse
/// stands in for fingers: its left button is one, the wheel a pinch, and Shift with a drag three.
namespace Kiln {

/// While a double tap is listened for, a single tap waits a quarter of a second, and never reports if a second follows.
class TapGesture : public Component {
public:
    TapGesture(int fingers, int taps) : m_Fingers(fingers), m_Taps(taps) {}

    int m_Fingers;
    int m_Taps;
    /// With the screen position.
    Event<Vector2> Tapped;
};

/// One finger that rests on its spot.
class LongPressGesture : public Component {
public:
    float m_Seconds = 0.6F;
    Event<Vector2> LongPressed;
};

/// A drag or a pinch with exactly this many fingers.
class TransformGesture : public Component {
public:
    struct Step {
        /// Of the fingers' centre, in pixels.
        Vector2 deltaPosition;
        /// Above 1 when the fingers spread.
        float deltaScale = 1;
    };

    explicit TransformGesture(int fingers) : m_Fingers(fingers) {}

    int m_Fingers;
    Event<const Step&> Transformed;
    Event<> Completed;
};

}  // namespace Kiln
