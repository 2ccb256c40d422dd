#pragma once

#include <functional>
#include <span>

#include "engine/input/InputEvent.h"

namespace Kiln {

/// A finger on the screen, or the mouse with its left button down.
struct Touch {
    int id = 0;  ///< The `InputEvent::pointer` of this press.
    Vector2 position{};
    Vector2 delta{};  ///< Since the previous frame.
    InputLayer layer = InputLayer::Scene;
    bool isMouse = false;
    bool began = false;  ///< In this frame. A quick tap begins and ends in the same one.
    bool ended = false;  ///< In this frame, lifted or cancelled.
    bool cancelled = false;
};

/// The user's input as it stands in this frame. Positions are pixels from the bottom left of the screen.
namespace Input {

/// Everything that happened since the previous frame, in order.
std::span<const InputEvent> Events();

/// In the order in which they began. A finger lifted in this frame is still among them.
std::span<const Touch> Touches();
int TouchCount();

/// Where the mouse or a finger was last seen.
Vector2 PointerPosition();
/// Whether `PointerPosition` is a mouse inside the window, which can hover.
bool IsMouseInside();
bool IsMouseButtonHeld();
/// This frame's turn of the wheel in notches; y is positive away from the user.
Vector2 Wheel();

bool IsKeyHeld(Key key);
/// Whether the key went down in this frame. False while the user is typing, so that no shortcut fires from a text
/// field; fields read `Events`.
bool WasKeyPressed(Key key);

/// A text field calls this in each frame in which it has the keyboard.
void KeepTyping();
bool IsTyping();

/// Tells which points a layer covers. Presses and wheel turns there are kept from the layers behind it.
void SetCoverage(InputLayer layer, std::function<bool(Vector2)> covers);
InputLayer LayerAt(Vector2 position);

/// Queues an event for the next frame; the window calls this, and so do tests. `pointer` is the source's own number
/// for a finger (ignored for the mouse). The press number, the layer and the modifiers are filled in on delivery.
void Post(InputEvent event);
/// Cancels every press and lets go of every key, as when the window loses the focus.
void ReleaseAll();
void SetMouseInside(bool inside);

/// Called by the frame loop: delivers the queued events, to the touch manager and the gestures too.
void BeginFrame();

}  // namespace Input
}  // namespace Kiln
