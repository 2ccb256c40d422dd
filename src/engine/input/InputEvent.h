#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Kiln {

// clang-format off
/// Keys by their meaning in the user's layout.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Tab, Return, KeypadEnter, Escape, Backspace, Delete, Backquote,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseRight, MouseMiddle,
    Count,
};
// clang-format on

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// What lies under a pointer, from the back to the front. A press belongs to one layer until it is released.
enum class InputLayer { Scene, Canvas, Overlay };

/// One thing that the user did. A pointer is a finger, or the mouse with its left button; the other buttons
/// count as keys.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

    /// The `pointer` of a mouse that moves with its button up.
    static constexpr int kHover = -1;

    Type type = Type::PointerMove;
    Modifiers modifiers{};

    /// Names one press from its down to its up. No two presses share a number.
    int pointer = kHover;
    bool isMouse = false;
    /// For pointers and the wheel: pixels from the bottom left of the screen.
    Vector2 position{};
    /// For a press, the layer on which it began; for hovering and the wheel, the layer under the mouse.
    InputLayer layer = InputLayer::Scene;
    /// In notches; y is positive away from the user.
    Vector2 wheel{};

    Key key = Key::None;
    bool isRepeat = false;
    std::string text{};  ///< UTF-8
};

}  // namespace Kiln
