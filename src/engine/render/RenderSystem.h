#pragma once

/// The renderer's steps in the frame loop.
namespace Kiln::RenderSystem {

/// Draws every enabled camera, by depth. The screen is black where none covers it.
void RenderCameras();
/// After the end-of-frame callbacks: delivers screen captures from a drawn frame, and drops what has expired.
void FinishFrame(bool drawn);

}  // namespace Kiln::RenderSystem
