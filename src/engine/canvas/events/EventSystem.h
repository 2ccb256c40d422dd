#pragma once

#include "engine/canvas/events/InputModule.h"

namespace Kiln {

class Selectable;

/// Turns pointers into the events of canvas objects. It needs no component in the scene.
namespace EventSystem {

/// The control that was pressed last or selected from code. A text input has the keyboard while it is selected.
Selectable* Selected();
void Select(Selectable* control);

/// How far a press moves before it becomes a drag, in pixels.
float DragThreshold();
/// It holds until the scene ends.
void SetDragThreshold(float pixels);
/// Whether a press at this pixel would hit a canvas.
bool IsOverInterface(Vector2 screenPosition);

/// For `CanvasSystem`.
void Process();
/// For `InputModule`.
void Add(InputModule& module);

}  // namespace EventSystem

}  // namespace Kiln
