/*
 * Opens the program's window with an OpenGL ES 3.0 context, feeds its events to `Input` and shows
 * finished frames. `Video` has to start SDL before a `Window` is made. `WaitForEvent` then sleeps
 * until something happens, `Pump` applies a pending size request, handles the queued events and
 * measures the window again, and `Present` swaps the buffers. `m_HoldsLastFrame` tells whether the
 * surface still has the previous picture, so whatever replaces or resizes the surface clears it.
 * With SDL's offscreen driver, a bell rung by an event watch takes the place of SDL's own waiting.
 */
#include "engine/platform/desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Redraw.h"
#include "engine/input/Input.h"

namespace Kiln {
namespace {

using Type = InputEvent::Type;

constexpr int kUsualRefreshRate = 60;

Window* g_Current = nullptr;

// Adds SDL's latest error, so it has to come straight after the call that failed.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The left button acts as a pointer with a position. The right and middle ones are posted as keys,
// and further buttons are ignored.
void PostButton(const SDL_MouseButtonEvent& button, Vector2 position) {
    const bool down = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_LEFT) {
        Input::Post({.type = down ? Type::PointerDown : Type::PointerUp, .isMouse = true, .position = position});
    } else if (button.button == SDL_BUTTON_RIGHT || button.button == SDL_BUTTON_MIDDLE) {
        Input::Post({.type = down ? Type::KeyDown : Type::KeyUp,
                     .key = button.button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::MouseMiddle});
    }
}

bool IsOffScreen() {
    return std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen";
}

/// Asks the surface being drawn to keep its picture through a swap, and returns whether it will. Off screen it is one
/// buffer, which a swap leaves alone.
bool KeepPictureThroughSwaps() {
    if (IsOffScreen()) return true;
    // Works on the calling thread's current context, so it may only run once a context is current.
    // A surface that cannot preserve its buffer makes the request fail, and the answer is false.
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

Resolution ToResolution(const SDL_DisplayMode& mode) {
    // SDL gives a rate of 0 when it does not know it.
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate};
}

}  // namespace

Window::Video::Video() {
    // Fingers and the mouse must not pose as each other, and the click that focuses the window still counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this SDL may use GLX on X11, and the EGL calls in `KeepPictureThroughSwaps` would
    // find no current display.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL takes over only a signal that has its default action, and scripts start background jobs with this one
    // ignored.
    std::signal(SIGINT, SIG_DFL);
    // Closing the terminal is a quit like any other, unless the program was started to outlive it.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    // The hints and signal actions above have to be in place by now, because SDL reads and
    // replaces them while it starts.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    // Without a display SDL falls back to drawing off screen, where nobody would see the program.
    if (IsOffScreen() && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on");
    }
    // SDL uses these attributes when it creates a window and its context, so they must be set
    // before `Open` runs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(WindowOptions options)
    : m_Title(std::move(options.title)),
      m_Window(Open(options.size)),
      m_Context(SDL_GL_CreateContext(m_Window.get()), SDL_GL_DeleteContext) {
    if (!m_Context) Fail("OpenGL ES 3.0 is not available");
    // Creating the context has also made it current, which this call needs.
    m_KeepsPicture = KeepPictureThroughSwaps();
    Measure();
    g_Current = this;
    if (IsOffScreen()) {
        // The watch keeps the bell's bare address, so the bell lives on the heap. That it exists
        // also marks an off-screen window for the other methods.
        m_PushedEvents = std::make_unique<Bell>();
        SDL_AddEventWatch(RingBell, m_PushedEvents.get());
    }
}

Window::~Window() {
    // The watch goes first, or an event could still ring a bell that has been destroyed.
    if (m_PushedEvents) SDL_DelEventWatch(RingBell, m_PushedEvents.get());
    g_Current = nullptr;
}

int Window::RingBell(void* bell, SDL_Event* event) {
    // Counting the mark would leave the bell pending after every `Pump`, and `WaitForEvent` would
    // never sleep.
    if (event->type == SDL_POLLSENTINEL) return 0;  // SDL's own mark at the end of every poll
    auto& pushed = *static_cast<Bell*>(bell);
    {
        // The watch runs on whichever thread adds the event, so the flag is shared between
        // threads.
        const std::lock_guard lock(pushed.mutex);
        pushed.pending = true;
    }
    // Notified after the lock is released, so that the woken thread does not run straight into it.
    pushed.rung.notify_one();
    return 0;
}

Window& Window::Current() {
    if (!g_Current) throw std::logic_error("No window exists");
    return *g_Current;
}

Window::Handle Window::Open(Vector2Int size) const {
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A desktop places the window. On a bare display it goes to the corner, so that a script's points are the window's.
    const int place = SDL_getenv("XDG_CURRENT_DESKTOP") ? SDL_WINDOWPOS_UNDEFINED : 0;
    Handle window{SDL_CreateWindow(m_Title.c_str(), place, place, size.x, size.y, kFlags), SDL_DestroyWindow};
    if (!window) Fail("No OpenGL ES 3.0 window could be opened");
    // The minimum never exceeds the size asked for, so a window opened smaller than `kLeastSize`
    // keeps its size.
    SDL_SetWindowMinimumSize(window.get(), std::min(size.x, kLeastSize.x), std::min(size.y, kLeastSize.y));
    return window;
}

void Window::Apply(const Request& request) {
    if (IsOffScreen()) {
        Handle resized = Open(request.size);  // an off-screen surface cannot change its size
        // The context moves to the new window before the assignment below destroys the old one, so
        // it is never left on a surface that is gone.
        SDL_GL_MakeCurrent(resized.get(), m_Context.get());
        m_Window = std::move(resized);
        m_KeepsPicture = KeepPictureThroughSwaps();
        m_HoldsLastFrame = false;
        return;
    }
    SDL_SetWindowFullscreen(m_Window.get(), request.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // In full screen the desktop sets the size, and the requested one is not used.
    if (!request.fullScreen) SDL_SetWindowSize(m_Window.get(), request.size.x, request.size.y);
}

void Window::Measure() {
    const Vector2Int pixels = m_PixelSize;
    const Vector2Int points = m_PointSize;
    SDL_GL_GetDrawableSize(m_Window.get(), &m_PixelSize.x, &m_PixelSize.y);
    SDL_GetWindowSize(m_Window.get(), &m_PointSize.x, &m_PointSize.y);
    // `MouseToPixels` and `DisplayDpi` divide by the point size, so no side may be 0.
    m_PixelSize = glm::max(m_PixelSize, 1);
    m_PointSize = glm::max(m_PointSize, 1);
    if (pixels != m_PixelSize || points != m_PointSize) {
        m_HoldsLastFrame = false;  // a surface of another size holds nothing of before
        RequestRedraw();
    }
}

bool Window::WaitForEvent(double seconds) {
    // Rounded up, so that a wait of 0.0004 seconds lasts 1 millisecond and does not become 0,
    // which would keep the caller spinning. A negative time does not wait at all.
    const int milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
    // With no event to fill in, SDL leaves the one it found in the queue for `Pump`.
    if (!m_PushedEvents) return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
    // SDL would poll this driver every millisecond; events only come from other threads, and ring the bell.
    std::unique_lock lock(m_PushedEvents->mutex);
    // The flag covers a bell that rang before the wait began, as well as a wake-up without a
    // cause.
    m_PushedEvents->rung.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                  [this] { return m_PushedEvents->pending; });
    return std::exchange(m_PushedEvents->pending, false);
}

Window::State Window::Pump() {
    // Applied before the events and `Measure`, so that one call also takes in the new size. The
    // request is cleared first and runs once.
    if (m_Request) Apply(*std::exchange(m_Request, std::nullopt));
    if (m_PushedEvents) {
        const std::lock_guard lock(m_PushedEvents->mutex);
        // Cleared before the queue is read. An event that comes in during the loop sets it again
        // and at worst causes one needless pump; clearing it afterwards could lose that event
        // until the next one.
        m_PushedEvents->pending = false;
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    Measure();
    // The state carries over between calls: `closing`, once set, is not taken back here.
    return m_State;
}

Vector2 Window::MouseToPixels(int x, int y) const {
    // Aims at the middle of the point and turns the y axis to run upwards. In a window of 100 x 50
    // points and 200 x 100 pixels, (0, 0) gives the fractions 0.005 and 0.01 and so the pixel
    // position (1, 99).
    const Vector2 fraction = (Vector2{x, y} + 0.5F) / Vector2{m_PointSize};
    return Vector2{fraction.x, 1 - fraction.y} * Vector2{m_PixelSize};
}

void Window::Translate(const SDL_Event& event) {
    // The keyboard sees every event first, even those that are not about keys, since they show it
    // which releases were dropped.
    if (m_Keyboard.Translate(event)) return;
    const auto postFinger = [&](Type type) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
        // SDL gives a finger's place as fractions of the window with y downwards, so only the flip
        // and the scaling remain.
        Input::Post({.type = type,
                     .pointer = static_cast<int>(finger.fingerId),
                     .position = Vector2{finger.x, 1 - finger.y} * Vector2{m_PixelSize}});
    };
    switch (event.type) {
        case SDL_QUIT: m_State.closing = true; break;  // SIGINT and SIGTERM arrive as this too
        case SDL_FINGERDOWN: postFinger(Type::PointerDown); break;
        case SDL_FINGERMOTION: postFinger(Type::PointerMove); break;
        case SDL_FINGERUP: postFinger(Type::PointerUp); break;
        case SDL_MOUSEMOTION:
            Input::Post({.isMouse = true, .position = MouseToPixels(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: PostButton(event.button, MouseToPixels(event.button.x, event.button.y)); break;
        case SDL_MOUSEWHEEL:
            Input::Post({.type = Type::Wheel,
                         .isMouse = true,
                         .position = MouseToPixels(event.wheel.mouseX, event.wheel.mouseY),
                         .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_TEXTINPUT: Input::Post({.type = Type::Text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: m_State.minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: m_State.minimised = false; break;
                case SDL_WINDOWEVENT_ENTER: Input::SetMouseInside(true); break;
                case SDL_WINDOWEVENT_LEAVE: Input::SetMouseInside(false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys let go while another window has the keyboard send no release here.
                    // Everything held is therefore released now, and the codes are forgotten, or
                    // the next press would count as a repeat.
                    Input::ReleaseAll();
                    m_Keyboard.Forget();
                    break;
                case SDL_WINDOWEVENT_EXPOSED: Redraw::RequestShowing(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: RequestRedraw(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void Window::Present(int swapInterval) {
    // The interval is passed on only when it changes, so frames with the same one skip the call.
    if (std::exchange(m_SwapInterval, swapInterval) != swapInterval) SDL_GL_SetSwapInterval(swapInterval);
    SDL_GL_SwapWindow(m_Window.get());
    // Only a surface that preserves its buffer still has this frame after the swap.
    m_HoldsLastFrame = m_KeepsPicture;
}

int Window::Display() const {
    // SDL answers with a negative number on failure, which then means the first display.
    return std::max(SDL_GetWindowDisplayIndex(m_Window.get()), 0);
}

float Window::DisplayDpi() const {
    constexpr float kUsualDpi = 96;
    float dpi = 0;
    // Displays often misreport their size, so an implausible density counts as the usual one.
    const bool plausible = SDL_GetDisplayDPI(Display(), nullptr, nullptr, &dpi) == 0 && dpi >= kUsualDpi && dpi <= 400;
    // The window's own scale sets the lower limit. With 1600 pixels on 800 points it is 96 * 2 =
    // 192, which wins over a reported 120, while a reported 220 would stand. An implausible report
    // counts as 0 and leaves the scale to decide.
    return std::max(plausible ? dpi : 0,
                    kUsualDpi * static_cast<float>(m_PixelSize.y) / static_cast<float>(m_PointSize.y));
}

Resolution Window::DisplayMode() const {
    // Starts zeroed, so a failed query gives a size of 0 x 0 at the usual rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(Display(), &mode);
    return ToResolution(mode);
}

std::vector<Resolution> Window::DisplayModes() const {
    std::vector<Resolution> modes;
    // SDL lists the largest modes first; going backwards puts the smallest at the front.
    for (int i = SDL_GetNumDisplayModes(Display()) - 1; i >= 0; --i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(Display(), i, &mode) == 0) modes.push_back(ToResolution(mode));
    }
    // Modes that differ only in pixel format look the same as a `Resolution`. `std::unique`
    // removes equal neighbours, so it depends on the order of the list.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

bool Window::IsFullScreen() const {
    // SDL's desktop full-screen flag contains this bit, so the mode that `Apply` sets is
    // recognised too.
    return SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_FULLSCREEN;
}

}  // namespace Kiln
