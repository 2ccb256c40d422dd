#include "engine/Application.h"

#include <chrono>
#include <thread>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/imgui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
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
}

Application::~Application() {
    World::Get().Quit();
    World::Get().Clear();
    static_cast<void>(Preferences::Save());  // it logs its own failure
    ResetStatics();
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point due = Clock::now(); !IsQuitRequested();) {
        Step();
        const std::chrono::duration<double> period{FrameSeconds()};
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Application::Step(Drawing drawing) {
    World& world = World::Get();
    const Window::State window = m_Window.Pump();
    if (window.closing) RequestQuit();
    if (std::exchange(m_Minimised, window.minimised) != window.minimised) SetPaused(window.minimised);
    if (m_Paused) return;
    if (Time::FrameCount() == 0) world.FinishFrame();  // loads the first scene

    Time::BeginFrame();
    Platform::Current().Poll();
    Input::BeginFrame();
    Gui::System::DeliverInput();
    CanvasSystem::DeliverInput();
    world.Update();
    world.LateUpdate();
    Layout::ForceUpdate();
    Gui::System::Paint();

    const bool draws = drawing == Drawing::On;
    if (draws) {
        RenderSystem::RenderCameras();
        CanvasSystem::Render();
        Gui::Render(Gui::System::Painted());
    }
    world.EndOfFrame();
    if (draws) {
        RenderSystem::FinishFrame();
        m_Window.Present(QualitySettings::Get().vSyncCount);
    }
    world.FinishFrame();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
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
