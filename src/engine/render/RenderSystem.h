#pragma once

/// The renderer's steps in the frame loop.
namespace Kiln::RenderSystem {

/// Draws every enabled camera, by depth, and keeps the finished picture. The screen is black where none covers it.
void RenderCameras();
/// Puts the picture that the cameras drew last back on the screen, as it was before anything covered it. False, with
/// nothing drawn, when none of the screen's size is kept.
bool ShowCameras();
/// After the end-of-frame callbacks: delivers screen captures from a drawn frame, and drops what has expired.
void FinishFrame(bool drawn);

}  // namespace Kiln::RenderSystem
