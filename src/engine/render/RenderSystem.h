#pragma once

#include "engine/core/Rect.h"

/// The renderer's steps in the frame loop.
namespace Kiln::RenderSystem {

/// Draws every enabled camera, by depth, and keeps the finished picture. The screen is black where none covers it.
void RenderCameras();
/// Puts the picture that the cameras drew last back on these pixels of the screen, as it was before anything covered
/// it. False, with nothing drawn, when none of the screen's size is kept.
bool ShowCameras(const Rect& pixels);
/// As a frame is shown: keeps these pixels of the screen, which are all that it drew anew since the last one kept.
void KeepScreen(const Rect& pixels);
/// Puts the screen that was kept back, for a frame that draws only a part of it. False, with nothing drawn, when none
/// of its size is kept.
bool ShowScreen();
/// After the end-of-frame callbacks: delivers screen captures from a drawn frame, and drops what has expired.
void FinishFrame(bool drawn);

}  // namespace Kiln::RenderSystem
