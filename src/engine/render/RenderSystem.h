#pragma once

#include "engine/core/Rect.h"

/// The renderer's steps in the frame loop. The frame is drawn into two textures of the screen's size, which it keeps
/// from frame to frame: the cameras draw into the picture, and the interface draws into the screen over a copy of it.
/// Showing a frame copies the screen, or the pixels of it that the window lacks, to the window.
namespace Kiln::RenderSystem {

/// Whether the picture and the screen hold what the last frame showed at the screen's present size. When they do not,
/// they are made anew at that size, and the frame has to draw the whole of both.
bool IsScreenKept();
/// Draws every enabled camera, by depth, into the picture, and keeps each one's picture from before its image effects.
/// The picture is black where no camera covers it.
void DrawCameras();
/// Runs the image effects again over the pictures that the cameras kept from before them, into the picture; a camera
/// that kept none that fits, or that draws straight into it, is drawn afresh. False when none was.
bool RunEffectsAgain();
/// Copies these pixels of the picture onto the screen, for the interface to be drawn over.
void ShowCameras(const Rect& pixels);
/// Directs drawing for the screen into the screen, for the interface.
void BeginInterface();
/// Copies these pixels of the screen to the window, for the swap that shows it.
void Present(const Rect& pixels);
/// For a frame that is drawn only to be compared: while on, the frame is drawn into textures of its own and the
/// cameras keep nothing, so what is kept stays as it was shown.
void DrawAside(bool aside);
/// After the end-of-frame callbacks: delivers screen captures from a shown frame, and drops what has expired.
void FinishFrame(bool shown);

}  // namespace Kiln::RenderSystem
