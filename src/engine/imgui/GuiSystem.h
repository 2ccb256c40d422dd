#pragma once

#include "engine/imgui/DisplayList.h"

/// The frame loop's side of the immediate-mode layer. Both steps return at once while no drawer is enabled.
namespace Kiln::Gui::System {

/// Before the updates: gives each input event of this frame to the drawers, front to back.
void DeliverInput();
/// After the canvases: runs the paint pass, back to front.
void Paint();

/// What the last paint pass left to be rendered.
const DisplayList& Painted();

}  // namespace Kiln::Gui::System
