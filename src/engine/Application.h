#pragma once

#include "engine/platform/desktop/Window.h"

namespace Kiln {

/// One run of the program: its window and its frame loop. A `Platform` must exist first. When it ends, the quit
/// callbacks run, every object is destroyed and every `Static` is reset.
class Application {
public:
    /// A frame can be left undrawn, where nobody would look at it.
    enum class Drawing { On, Off };

    /// Throws `std::runtime_error` when there is no display or no usable GL.
    explicit Application(WindowOptions options);
    ~Application();

    /// Runs frames until the window is closed or `RequestQuit` is called.
    void Run();
    void Step(Drawing drawing = Drawing::On);
    void SetPaused(bool paused);

    static void RequestQuit();
    static bool IsQuitRequested();
    /// 0 or less leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    double FrameSeconds() const;

    Window m_Window;
    bool m_Paused = false;
    bool m_Minimised = false;
};

}  // namespace Kiln
