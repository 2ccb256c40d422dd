#pragma once

#include "engine/canvas/events/PointerEvent.h"

namespace Kiln {

class Selectable;

/// Turns pointers into the events of canvas objects. It needs no component in the scene.
namespace EventSystem {

/// The control that was pressed last or selected from code. A text input has the keyboard while it is selected.
Selectable* Selected();
void Select(Selectable* control);

/// How far a press moves before it becomes a drag, in pixels.
float DragThreshold();
/// Whether a press at this pixel would hit a canvas.
bool IsOverInterface(Vector2 screenPosition);

/// For `CanvasSystem`.
void Process();

}  // namespace EventSystem

/// Feeds the event system. A scene without modules has the standard behaviour; one whose modules are all disabled takes
/// no new presses.
class InputModule : public Component {
public:
    /// Whether a second finger can press while the first is down.
    virtual bool AllowsSeveralPresses() const = 0;
};

/// One pointer at a time.
class StandardInputModule final : public InputModule {
public:
    bool AllowsSeveralPresses() const override { return false; }
};

/// Every touch that the gestures see.
class GestureInputModule final : public InputModule {
public:
    bool AllowsSeveralPresses() const override { return true; }
};

}  // namespace Kiln
