#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/SkippedFrameCheck.h"
#include "engine/core/Rect.h"
#include "engine/core/Redraw.h"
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
    /// For tests: compares each frame that is drawn or shown though nothing changed, and draws frames that
    /// `AsNeeded` skips to compare them too, with the last drawn picture. A difference is reported.
    void CheckSkippedFrames(SkippedFrameCheck::Report report);

    static void RequestQuit();
    static bool IsQuitRequested();
    /// 0 or less leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    /// What a frame does, decided once, after the updates, and then carried out. Each case does what the one before
    /// it does and more.
    struct FramePlan {
        enum class Work {
            Nothing,            ///< Neither drawn nor shown: the window keeps its picture.
            ShowKeptScreen,     ///< The screen as last shown is shown again, for a window that lost its picture.
            DrawInterface,      ///< The interface is drawn again within `area`, over the cameras' kept picture.
            RunEffects,         ///< The cameras' image effects run again over their kept pictures from before them.
            DrawCamerasAfresh,  ///< The cameras draw the scene anew.
        };
        Work work = Work::Nothing;
        /// Of the screen, in pixels: what is drawn anew. All of it, unless only the canvases changed.
        Rect area;
        /// For the check: a frame that draws though nothing has changed must look like the last drawn one.
        bool showsChange = true;
    };

    /// What the frame shown last was drawn from.
    struct Drawn {
        Redraw::Requests requests;
        /// The count of requests to paint the canvases when the cameras last drew.
        uint64_t repaints = 0;
        Gui::DisplayList overlay;
    };

    double FrameSeconds() const;
    FramePlan Plan(Drawing drawing);
    /// Draws the plan's work into the kept screen. False when it draws nothing.
    bool Draw(const FramePlan& plan);
    void DrawInterfaceIn(const Rect& area);
    /// Draws a frame afresh, aside, only to compare it.
    void CheckFrame();

    Window m_Window;
    Drawn m_Drawn;
    std::optional<SkippedFrameCheck> m_SkippedFrameCheck;
    Drawing m_Drawing = Drawing::AsNeeded;  ///< Of the frame under way
    bool m_InFrame = false;
    /// In the frame under way, whether the kept screen holds its picture, and whether the cameras drew afresh for it.
    bool m_ScreenDrawn = false;
    bool m_CamerasDrewAfresh = false;
    /// The pixels of the kept screen drawn since the window last showed it, or lost from the window since.
    Rect m_Unshown;
    bool m_Shown = false;  ///< In the frame before, for the pace of the loop
    bool m_Paused = false;
    bool m_Minimised = false;
};

}  // namespace Kiln
