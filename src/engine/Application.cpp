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

Rect WholeScreen() {
    return Rect::FromMinMax({}, Vector2{Graphics::SizeOf(nullptr)});
}

}  // namespace

Application::Application(WindowOptions options) : m_Window(std::move(options)) {
    Memory::TuneAllocator();
    Time::Start([] { return Platform::Current().Now(); });
    // Only a frame whose drawing is spared leaves the screen behind what it shows.
    Redraw::SetScreenDrawer([this] {
        if (m_InFrame && !m_ScreenDrawn && m_Drawing == Drawing::Off)
            Draw({.work = FramePlan::Work::DrawCamerasAfresh, .area = WholeScreen()});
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
        if (m_Shown) {
            std::this_thread::sleep_until(due);
        } else if (m_Window.WaitForEvent(std::chrono::duration<double>(due - Clock::now()).count())) {
            due = Clock::now();
        }
    }
}

void Application::Step(Drawing drawing) {
    m_Shown = m_ScreenDrawn = m_CamerasDrewAfresh = false;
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

    m_Drawing = drawing;
    const FramePlan plan = Plan(drawing);
    const double start = Time::Real();
    const bool drew = Draw(plan);
    if (m_SkippedFrameCheck && drawing == Drawing::AsNeeded && !drew &&
        (plan.work == FramePlan::Work::ShowKeptScreen || m_SkippedFrameCheck->ChecksSkipped()))
        CheckFrame();
    world.EndOfFrame();  // a read-back of the screen here draws it, if the frame spared its drawing
    if (drawing != Drawing::Off || m_ScreenDrawn) RenderSystem::FinishFrame(m_ScreenDrawn);
    const bool offScreen = Graphics::IsFrameKeptOffScreen();
    if (m_ScreenDrawn && offScreen) RequestRedraw();  // what is kept is the capture's
    m_Shown = m_ScreenDrawn && !offScreen;
    if (m_Shown && drew && m_SkippedFrameCheck) m_SkippedFrameCheck->Drawn(plan.showsChange);
    if (m_Shown) {
        // A window that holds the frame shown last needs only the pixels drawn since.
        RenderSystem::Present(m_Window.HoldsLastFrame() ? m_Unshown : WholeScreen());
        m_Unshown = {};
        m_Window.Present(QualitySettings::Get().vSyncCount);
    }
    // A clock that stands still while the frame is drawn, as a test's does, gives it the whole step.
    const double drawSeconds = Time::Real() > start ? Time::Real() - start : Time::UnscaledDelta();
    if (m_Shown || drawing == Drawing::Off) {
        using enum Redraw::Drawn;
        Redraw::FrameDrawn(drawSeconds, !m_Shown ? Spared : m_CamerasDrewAfresh ? CamerasAfresh : KeptPicture);
    }
    m_InFrame = false;
    world.FinishFrame();
}

Application::FramePlan Application::Plan(Drawing drawing) {
    using enum FramePlan::Work;
    FramePlan plan{.area = WholeScreen()};
    if (drawing == Drawing::Off) return plan;
    const bool kept = RenderSystem::IsScreenKept();
    const Redraw::Requests requested = Redraw::Requested();
    const bool overlayPainted = Gui::System::Painted() != m_Drawn.overlay;
    const bool painted = CanvasSystem::Prepare() || overlayPainted;
    // A canvas that a camera draws is part of its picture, and is painted only when the cameras draw.
    const bool pictureRepainted = Redraw::Repaints() != m_Drawn.repaints && CanvasSystem::IsAnyDrawnByCamera();
    if (m_SkippedFrameCheck) {
        const uint64_t requests =
            requested.scene - m_Drawn.requests.scene + requested.effects - m_Drawn.requests.effects;
        plan.showsChange = SkippedFrameCheck::Changed(painted || pictureRepainted, requests);
    }
    if (drawing == Drawing::On || !kept || requested.scene != m_Drawn.requests.scene || pictureRepainted) {
        plan.work = DrawCamerasAfresh;
    } else if (requested.effects != m_Drawn.requests.effects) {
        plan.work = RunEffects;
    } else if (painted) {
        plan.work = DrawInterface;
        // Where only the canvases changed, only the pixels that their two recordings can paint differently.
        if (!overlayPainted) plan.area = CanvasSystem::ChangedArea().value_or(plan.area);
    } else if (requested.showing != m_Drawn.requests.showing) {
        plan.work = ShowKeptScreen;
    }
    return plan;
}

bool Application::Draw(const FramePlan& plan) {
    using enum FramePlan::Work;
    if (plan.work == Nothing) return false;
    const Redraw::Requests requested = Redraw::Requested();
    // Either the window lost its picture, whatever else is drawn now, or what is drawn now is all that it lacks.
    const bool showing = std::exchange(m_Drawn.requests.showing, requested.showing) != requested.showing;
    m_ScreenDrawn = true;
    m_Unshown = m_Unshown.Covering(showing ? WholeScreen() : plan.area);
    if (plan.work == ShowKeptScreen) return false;
    if (plan.work == RunEffects || plan.work == DrawCamerasAfresh) {
        m_Drawn.requests.effects = requested.effects;
        Redraw::BeginDrawing();
        if (plan.work == DrawCamerasAfresh) {
            m_Drawn.requests.scene = requested.scene;
            m_Drawn.repaints = Redraw::Repaints();
            RenderSystem::DrawCameras();
            m_CamerasDrewAfresh = true;
        } else {
            m_CamerasDrewAfresh = RenderSystem::RunEffectsAgain();
        }
        Redraw::EndDrawing();
    }
    RenderSystem::ShowCameras(plan.area);
    DrawInterfaceIn(plan.area);
    return true;
}

void Application::DrawInterfaceIn(const Rect& area) {
    RenderSystem::BeginInterface();
    m_Drawn.overlay = Gui::System::Painted();
    Painter::Get().LimitTo(area);
    CanvasSystem::Render();
    Gui::Render(m_Drawn.overlay);
    Painter::Get().LimitTo(std::nullopt);
}

void Application::CheckSkippedFrames(SkippedFrameCheck::Report report) {
    m_SkippedFrameCheck.emplace(std::move(report));
}

void Application::CheckFrame() {
    RenderSystem::DrawAside(true);
    Redraw::BeginDrawing();
    RenderSystem::DrawCameras();
    Redraw::EndDrawing();
    RenderSystem::ShowCameras(WholeScreen());
    DrawInterfaceIn(WholeScreen());
    m_SkippedFrameCheck->Compare();
    RenderSystem::DrawAside(false);
    // A frame that is drawn aside asks for nothing by being drawn: a draft's request for its view in full is its own.
    const Redraw::Requests requested = Redraw::Requested();
    m_Drawn.requests.scene = requested.scene;
    m_Drawn.requests.effects = requested.effects;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    Redraw::RequestShowing();  // what the window showed may be gone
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
