#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/SkippedFrameCheck.h"
#include "engine/core/Rect.h"
#include "engine/imgui/DisplayList.h"
#include "engine/platform/desktop/Window.h"

namespace Kiln {

/// One run of the program: its window and its frame loop. A `Platform` must exist first. When it ends, the quit
/// callbacks run, every object is destroyed and every `Static` is reset.
class Application {
public:
    /// A frame is drawn `AsNeeded` when it would show something new, and can be drawn regardless, `On`, with the
    /// cameras' picture drawn afresh. `Off` spares the drawing where nobody would look at it; what measures frames
    /// still takes it as drawn.
    enum class Drawing { AsNeeded, On, Off };

    /// Throws `std::runtime_error` when there is no display or no usable GL.
    explicit Application(WindowOptions options);
    ~Application();

    /// Runs frames until the window is closed, `RequestQuit` is called or `done` returns true after a frame.
    void Run(const std::function<bool()>& done = nullptr);
    void Step(Drawing drawing = Drawing::AsNeeded);
    void SetPaused(bool paused);
    /// For tests: compares each frame that is drawn though nothing changed, and draws frames that `AsNeeded` skips
    /// to compare them too, with the last drawn picture. A difference is reported.
    void CheckSkippedFrames(SkippedFrameCheck::Report report);
    /// For tests: these requests for a frame, since the last drawn one, are a test's own capture, which shows nothing
    /// new, so the frame is still compared.
    void LeaveOutOfCheck(uint64_t requests);

    static void RequestQuit();
    static bool IsQuitRequested();
    /// 0 or less leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    double FrameSeconds() const;
    /// Whether something that the cameras show has changed since they last drew.
    bool AreCamerasStale() const;
    /// The cameras' picture, drawn afresh or as kept, and the canvases and the overlay over it, into the back buffer;
    /// or, where only the canvases changed, the screen shown last with what changed drawn anew.
    void DrawScreen();
    void DrawCameras();
    /// Draws a frame that is not to be shown, for the check.
    void CheckSkippedFrame();

    /// What the last drawn frame showed: the cameras' picture by the redraw count and the digest, and the overlay.
    struct Drawn {
        uint64_t version = 0;
        Gui::DisplayList overlay;
    };

    Window m_Window;
    Drawn m_Drawn;
    Rect m_DrawnArea;                       ///< Of the screen, in pixels, in the frame under way
    Drawing m_Drawing = Drawing::AsNeeded;  // that of the frame under way
    bool m_CamerasDrawn = false;            // in the frame under way
    std::optional<SkippedFrameCheck> m_SkippedFrameCheck;
    bool m_Drew = false;
    bool m_InFrame = false;
    bool m_ScreenDrawn = false;
    bool m_Paused = false;
    bool m_Minimised = false;
};

}  // namespace Kiln
