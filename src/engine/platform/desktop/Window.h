#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/Keyboard.h"

struct SDL_Window;
union SDL_Event;

namespace Kiln {

struct WindowOptions {
    std::string title;
    Vector2Int size{1280, 800};
};

/// The program's one window with its OpenGL ES 3 context. It is what `Screen` describes and where `Input` comes from.
class Window {
public:
    static constexpr Vector2Int kLeastSize{480, 300};

    struct State {
        bool closing = false;
        bool minimised = false;
    };

    /// Throws `std::runtime_error` when there is no display or no usable GL.
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window& Current();

    /// Applies a requested size and posts the system's events to `Input`.
    State Pump();
    /// Sleeps until an event arrives or the time is up, and returns whether one is waiting for `Pump`.
    bool WaitForEvent(double seconds);
    void Present(int swapInterval);
    /// Whether the window still holds the frame that it showed last, so that the next one need only bring what changed:
    /// after a swap of a surface that keeps its picture through swaps, until its size changes.
    bool HoldsLastFrame() const { return m_HoldsLastFrame; }

    Vector2Int PixelSize() const { return m_PixelSize; }
    float DisplayDpi() const;
    Resolution DisplayMode() const;
    std::vector<Resolution> DisplayModes() const;
    bool IsFullScreen() const;
    void RequestSize(Vector2Int size, bool fullScreen) { m_Request = {size, fullScreen}; }

private:
    /// Keeps the video system up.
    struct Video {
        Video();
        ~Video();
    };
    struct Request {
        Vector2Int size;
        bool fullScreen;
    };
    using Handle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    Handle Open(Vector2Int size) const;
    void Apply(const Request& request);
    void Measure();
    void Translate(const SDL_Event& event);
    Vector2 MouseToPixels(int x, int y) const;
    int Display() const;

    Video m_Video;
    std::string m_Title;
    Handle m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    Vector2Int m_PixelSize;
    Vector2Int m_PointSize;
    std::optional<Request> m_Request;
    std::optional<int> m_SwapInterval;
    bool m_KeepsPicture = false;  ///< through a swap, as asked of the surface
    bool m_HoldsLastFrame = false;
    State m_State;
    Keyboard m_Keyboard;
    /// Where the window is off screen, which has nothing to wait on but what other threads push.
    struct Bell {
        std::mutex mutex;
        std::condition_variable rung;
        bool pending = false;
    };
    std::unique_ptr<Bell> m_PushedEvents;
    static int RingBell(void* bell, SDL_Event* event);
};

}  // namespace Kiln
