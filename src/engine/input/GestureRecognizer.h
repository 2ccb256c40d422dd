#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/input/Gestures.h"
#include "engine/input/InputEvent.h"

namespace Kiln {

/// Turns the presses on the scene into the reports of the gesture components.
class GestureRecognizer {
public:
    void Update(std::span<const InputEvent> events, double now);

private:
    struct Finger {
        Vector2 start;
        Vector2 position;
    };
    /// From the first finger down to the last finger up.
    struct Contact {
        double startTime = 0;
        int mostFingers = 0;
        Vector2 center;
        bool mayTap = true;
        bool moving = false;
        bool posesAsThree = false;
    };
    struct PendingTap {
        Vector2 position;
        double time;
    };

    void Press(const InputEvent& event);
    void Move(const InputEvent& event);
    void Release(const InputEvent& event);
    void Tap();
    void FlushTap();
    void CheckLongPress();
    void Transform(int fingers, const TransformGesture::Step& step);
    void CompleteTransform();
    Vector2 Center() const;
    float Spread() const;

    double m_Now = 0;
    std::map<int, Finger> m_Fingers;
    Contact m_Contact;
    std::optional<PendingTap> m_PendingTap;
    int m_TransformingFingers = 0;
    double m_LastWheelTime = 0;
};

}  // namespace Kiln
