#pragma once

#include <cstdint>

namespace Kiln {

/// Asks for the next frame to be drawn. The engine's own setters call it for whatever they change on screen, so
/// code above the engine needs it only for a change that the engine cannot see.
void RequestRedraw();

namespace Redraw {

/// Counts the requests since the run began; a frame that saw the same count drawn has nothing new to show.
uint64_t Version();

/// Keeps frames coming until `Time::UnscaledTime()` passes `untilSeconds`, for what changes by itself over time.
void KeepDrawingUntil(double untilSeconds);

/// Whether a frame is asked for: the version moved since `drawnVersion`, or a `KeepDrawingUntil` has not run out.
bool Pending(uint64_t drawnVersion, double nowSeconds);

}  // namespace Redraw
}  // namespace Kiln
