#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Kiln {

class Canvas;
class Graphic;
class RenderTexture;

/// The frame loop's side of the canvases.
namespace CanvasSystem {

/// Before the updates: gives this frame's input to the event system.
void DeliverInput();
/// After `Layout::ForceUpdate`: paints the screen's canvases without drawing them yet, unless nothing that they paint
/// from has changed since they were painted last. Returns whether they differ from what was drawn last.
bool Prepare();
/// For a graphic whose look moves with time: from its `Paint`, the unscaled time at which it next looks different,
/// now or earlier for the next frame.
void PaintAgainAt(double unscaledSeconds);
/// For tests: lays out and paints the canvases afresh in every frame that `Prepare` spares too, and reports each frame
/// in which that gives another recording than the one it kept, because something changed without asking for a repaint
/// or for a layout.
void CheckSparedPaints(std::function<void(int frame)> report);
/// After `Prepare`: the whole pixels in which the canvases may look different from what was drawn last, empty if
/// nowhere; nothing where that cannot be told.
std::optional<Rect> ChangedArea();
/// After the cameras: draws the canvases onto the screen, as prepared in this frame.
void Render();
/// For `Canvas`: draws one root canvas onto a target, null for the screen, scaled to fit and centred.
void Render(const Canvas& root, RenderTexture* target);

/// The frontmost graphic that takes a press at this pixel, or null.
Graphic* HitTest(Vector2 screenPosition);

/// The enabled canvases that have no rectangle above them.
std::vector<Canvas*> Roots();
/// Whether an enabled camera draws one of them into its picture.
bool IsAnyDrawnByCamera();

/// For `Canvas`.
void Add(Canvas& canvas);
void Remove(Canvas& canvas);

}  // namespace CanvasSystem

}  // namespace Kiln
