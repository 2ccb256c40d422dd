#pragma once

namespace Orivale::App {

/// Screenshots with their watermark, and what adapts the picture's cost to the device. It comes after the effects.
void BuildCapture();
/// The time lapse with its player, its recorder and its canvas.
void BuildTimeLapse();

}  // namespace Orivale::App
