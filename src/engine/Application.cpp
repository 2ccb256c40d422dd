#include "engine/Application.h"

#include <chrono>
#include <thread>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/imgui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace Kiln {
namespace {

Static<bool> s_QuitRequested;
Static<int> s_TargetFrameRate{-1};

}  // namespace

Application::Application(WindowOptions options) : m_Window(std::move(options)) {
    Memory::TuneAllocator();
    Time::Start([] { return Platform::Current().Now(); });
    Redraw::SetScreenDrawer([this] {
        if (m_InFrame && !m_ScreenDrawn) DrawScreen();
    });
}

Application::~Application() {
    World::Get().Quit();
    World::Get().Clear();
    static_cast<void>(Preferences::Save());  // it logs its own failure
    ResetStatics();
}

void Application::Run(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point due = Clock::now(); !IsQuitRequested();) {
        Step(Drawing::AsNeeded);
        if (done && done()) return;
        const std::chrono::duration<double> period{FrameSeconds()};
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        // A moving picture keeps its pace; one at rest shows the result of input as soon as it comes.
        if (m_Drew) {
            std::this_thread::sleep_until(due);
        } else if (m_Window.WaitForEvent(std::chrono::duration<double>(due - Clock::now()).count())) {
            due = Clock::now();
        }
    }
}

void Application::Step(Drawing drawing) {
    m_Drew = m_ScreenDrawn = false;
    World& world = World::Get();
    const Window::State window = m_Window.Pump();
    if (window.closing) RequestQuit();
    if (std::exchange(m_Minimised, window.minimised) != window.minimised) SetPaused(window.minimised);
    if (m_Paused) return;
    if (Time::FrameCount() == 0) world.FinishFrame();  // loads the first scene

    Time::BeginFrame();
    Redraw::BeginFrame();
    m_InFrame = true;
    Platform::Current().Poll();
    Input::BeginFrame();
    Gui::System::DeliverInput();
    CanvasSystem::DeliverInput();
    world.Update();
    world.LateUpdate();
    Layout::ForceUpdate();
    Gui::System::Paint();

    // The cameras' picture is kept, so a frame that changes only what covers it draws only that.
    m_Drawing = drawing;
    m_CamerasDrawn = false;
    bool draws = false;
    bool changed = true;  // for the check
    if (drawing != Drawing::Off) {
        const bool painted = CanvasSystem::Prepare() || Gui::System::Painted() != m_Drawn.overlay;
        draws = drawing == Drawing::On || painted || AreCamerasStale();
        if (m_SkippedFrameCheck) changed = m_SkippedFrameCheck->Changed(painted, Redraw::Version() - m_Drawn.version);
    }
    const double start = Time::Real();
    if (draws) DrawScreen();
    if (!draws && drawing == Drawing::AsNeeded && m_SkippedFrameCheck && m_SkippedFrameCheck->ChecksSkipped())
        CheckSkippedFrame();
    world.EndOfFrame();  // a read-back of the screen here draws it, if it is not drawn yet
    if (drawing != Drawing::Off || m_ScreenDrawn) RenderSystem::FinishFrame(m_ScreenDrawn);
    const bool shown = m_ScreenDrawn && !Graphics::IsFrameKeptOffScreen();
    if (m_ScreenDrawn && !shown) RequestRedraw();  // the picture kept is the capture's
    if (shown && m_SkippedFrameCheck) m_SkippedFrameCheck->Drawn(changed);
    if (shown) {
        RenderSystem::KeepScreen(m_DrawnArea);
        m_Window.Present(QualitySettings::Get().vSyncCount);
        m_Drew = true;
    }
    // A clock that stands still while the frame is drawn, as a test's does, gives it the whole step.
    const double drawSeconds = Time::Real() > start ? Time::Real() - start : Time::UnscaledDelta();
    if (shown || drawing == Drawing::Off) Redraw::FrameDrawn(drawSeconds, m_CamerasDrawn || !shown, !shown);
    m_InFrame = false;
    world.FinishFrame();
}

bool Application::AreCamerasStale() const {
    return Redraw::Pending(m_Drawn.version);
}

void Application::DrawScreen() {
    // A canvas that a camera draws is part of the picture, and only the screen's canvases are compared.
    const bool fresh = m_Drawing == Drawing::On || AreCamerasStale() || CanvasSystem::IsAnyDrawnByCamera();
    // Where only the canvases changed, the screen shown last is put back and only the pixels that changed are drawn.
    const bool painted = Gui::System::Painted() != m_Drawn.overlay;
    const std::optional<Rect> changed = fresh || painted ? std::nullopt : CanvasSystem::ChangedArea();
    if (changed && RenderSystem::ShowScreen()) {
        m_DrawnArea = *changed;
        if (!changed->IsEmpty()) RenderSystem::ShowCameras(*changed);
    } else {
        m_DrawnArea = Rect::FromMinMax({}, Vector2{Graphics::SizeOf(nullptr)});
        if (fresh || !RenderSystem::ShowCameras(m_DrawnArea)) DrawCameras();
    }
    m_Drawn.overlay = Gui::System::Painted();
    Painter::Get().LimitTo(m_DrawnArea);
    CanvasSystem::Render();
    Gui::Render(m_Drawn.overlay);
    Painter::Get().LimitTo(std::nullopt);
    m_ScreenDrawn = true;
}

void Application::DrawCameras() {
    m_Drawn.version = Redraw::Version();
    Redraw::BeginDrawing();
    RenderSystem::RenderCameras();
    Redraw::EndDrawing();
    m_CamerasDrawn = true;
}

void Application::CheckSkippedFrames(SkippedFrameCheck::Report report) {
    m_SkippedFrameCheck.emplace(std::move(report));
}

void Application::LeaveOutOfCheck(uint64_t requests) {
    if (m_SkippedFrameCheck) m_SkippedFrameCheck->LeaveOut(requests);
}

void Application::CheckSkippedFrame() {
    const Drawing drawing = std::exchange(m_Drawing, Drawing::On);  // the cameras' picture too, drawn afresh
    DrawScreen();
    m_Drawing = drawing;
    m_SkippedFrameCheck->Compare();
    m_ScreenDrawn = false;
    m_Drawn.version = Redraw::Version();  // a frame that is skipped asks for nothing by being drawn
}

void Application::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    RequestRedraw();  // what the window showed may be gone
    Input::ReleaseAll();
    World::Get().Pause(paused);
    if (paused) static_cast<void>(Preferences::Save());
}

double Application::FrameSeconds() const {
    constexpr double kPausedSeconds = 0.1;
    if (m_Paused) return kPausedSeconds;
    const double blanks = std::max(QualitySettings::Get().vSyncCount, 1);
    const double byDisplay = blanks / m_Window.DisplayMode().refreshRate;
    return TargetFrameRate() > 0 ? std::max(byDisplay, 1.0 / TargetFrameRate()) : byDisplay;
}

void Application::RequestQuit() {
    *s_QuitRequested = true;
}

bool Application::IsQuitRequested() {
    return *s_QuitRequested;
}

int Application::TargetFrameRate() {
    return *s_TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    *s_TargetFrameRate = framesPerSecond;
}

}  // namespace Kiln
