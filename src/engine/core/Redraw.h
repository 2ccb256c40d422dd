#pragma once

#include <cstdint>
#include <functional>

namespace Kiln {

/// Asks for the next frame to draw the cameras' picture afresh. The engine's own setters call it for whatever they
/// change on screen, so code above the engine needs it only for a change that the engine cannot see.
void RequestRedraw();

/// Asks for the canvases to be painted again. The canvases' setters and values call it for whatever they paint from,
/// and so do the scene's changes of activity, components, parents and turns, so that a frame in which the count stands
/// still has nothing new to paint.
void RequestRepaint();

namespace Redraw {

/// What a change needs drawn again. The cameras keep their picture from before their image effects, so a change that
/// only the effects read runs them again over it, and leaves the scene as drawn. What only the canvases show needs
/// them painted again, which shows it only if it then looks different, and what they measure, such as a text's format,
/// needs them laid out again before that.
enum class Need { Scene, Effects, Interface, Layout };
void Request(Need need);
/// Asks for the screen as it was last shown to be shown again, for a window whose picture is gone. Nothing is drawn.
void RequestShowing();

/// The requests of each kind since the run began; a frame that saw the same counts drawn has nothing new to show.
struct Requests {
    uint64_t scene = 0;
    uint64_t effects = 0;
    uint64_t showing = 0;

    bool operator==(const Requests&) const = default;
};
Requests Requested();
/// The requests to paint the canvases again since the run began.
uint64_t Repaints();
/// The requests to lay them out again since the run began, each of which asks for a repaint too.
uint64_t Relayouts();

// The frame loop's side.

/// Brackets the drawing of a frame. What changes while a frame is drawn is that frame's own: the setters ask for no
/// frame then, so an effect that moves by itself asks for its frames from its update.
void BeginDrawing();
void EndDrawing();
/// How a frame was drawn.
enum class Drawn {
    CamerasAfresh,  ///< with the cameras' picture drawn afresh
    KeptPicture,    ///< from the cameras' picture kept from before, with at most their effects run again
    /// Not drawn, as a test or tool asked: what measures frames takes it as drawn afresh, but `DrawnFrameCount` does
    /// not count it.
    Spared,
};
/// Once the frame is shown: `drawSeconds` is what drawing and showing it took.
void FrameDrawn(double drawSeconds, Drawn drawn);
bool IsDrawing();

/// For what reads the screen back: the kept screen holds what the frame under way shows once it is drawn, or the
/// last frame's when nothing is to be drawn; a frame whose drawing the loop spares is drawn now. Outside a frame it
/// does nothing.
void EnsureScreenDrawn();
/// For the frame loop: what `EnsureScreenDrawn` calls.
void SetScreenDrawer(std::function<void()> draw);

/// Frames shown since the run began.
uint64_t DrawnFrameCount();
/// The scaled frame time of the frame before this one, if it was shown and so was the frame before it; otherwise 0, so
/// that the first frame shown after a rest is no sample of the rate at which frames are shown.
float LastShownFrameSeconds();
/// Whether the frame before this one was shown, in whatever way it was drawn.
bool LastFrameShown();
/// Whether the cameras drew their picture afresh in the frame before this one, and what drawing that frame took in
/// seconds (0 if they did not). What measures the cost of drawing takes only these frames.
bool CamerasDrewLastFrame();
double LastDrawSeconds();
/// For the frame loop, as each frame begins.
void BeginFrame();

}  // namespace Redraw
}  // namespace Kiln
