#include <cmath>
#include <ctime>
#include <random>
#include <thread>

#include <SDL.h>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Setups.h"
#include "Timing.h"
#include "editor/project/TrophyProject.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/Camera.h"
#include "presentation/stage/CameraPostRender.h"
#include "support/DesignerApp.h"
#include "support/GalleryApp.h"

namespace {

using Orivale3D::DesignStudio::IFX::IFXRefreshMode;

constexpr double kSettleSeconds = 5;
constexpr double kStillSeconds = 10;

/// Of every thread of the process.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Runs the program's own loop on a view at rest, and reports the share of one core that it keeps busy, and the
/// frames it drew meanwhile. Target: at most 2 % of one core.
void MeasureStillness(benchmark::State& state, TestApp& app) {
    for (auto _ : state) {
        app.RunFor(kSettleSeconds);
        const uint64_t drawn = Kiln::Redraw::DrawnFrameCount();
        const int frames = Kiln::Time::FrameCount();
        const double start = ProcessorSeconds();
        const double seconds = Milliseconds([&] { app.RunFor(kStillSeconds); }) / 1000;
        state.counters["core_percent"] = 100 * (ProcessorSeconds() - start) / seconds;
        state.counters["frames_drawn"] = static_cast<double>(Kiln::Redraw::DrawnFrameCount() - drawn);
        state.counters["frames_run"] = Kiln::Time::FrameCount() - frames;
    }
}

/// A design of `shapes` in the view that `show` brings it to, saved first so that no save, with its thumbnail, falls
/// into the time at rest.
void MeasureStillDesign(benchmark::State& state, int shapes, void (*show)(DesignerApp&)) {
    DesignerApp app{Kiln::Device::Desktop(), {1280, 720}};
    app.BuildBranchingDesign(shapes);
    show(app);
    app.WaitForCamera();
    if (!app.Find<Tarvanic::Orivale::TrophyProject>().SaveTrophy("still", false)) std::abort();
    app.Wait(1);
    MeasureStillness(state, app);
}

void StillDesigner(benchmark::State& state) {
    MeasureStillDesign(state, 4096, [](DesignerApp& app) { app.Orbit().DynamicFocusViewPointOblique(); });
}
BENCHMARK(StillDesigner)->Iterations(1)->Unit(benchmark::kSecond);

/// With every effect of the photo studio on.
void StillStudio(benchmark::State& state) {
    MeasureStillDesign(state, 512, [](DesignerApp& app) {
        auto& settings = app.Settings();
        settings.IFX_MirrorEnabled = settings.IFX_ShadowStrengthEnabled = true;
        settings.IFX_TiltShiftEnabled = settings.IFX_VignetteEnabled = true;
        settings.IFX_ColourGradingIndex = 6;
        settings.User_HBAORefreshMode = IFXRefreshMode::Dynamic;
        app.TapOn("photo studio");
    });
}
BENCHMARK(StillStudio)->Iterations(1)->Unit(benchmark::kSecond);

void StillGallery(benchmark::State& state) {
    GalleryApp app{Kiln::Device::Desktop(), {1280, 800}};
    app.AddDesigns(14);
    app.OpenGallery();
    MeasureStillness(state, app);
}
BENCHMARK(StillGallery)->Iterations(1)->Unit(benchmark::kSecond);

/// An open erase-chain question over a design of this many shapes, its chain outlined, after the camera has travelled
/// to the shape tapped.
void StillChainQuestion(benchmark::State& state) {
    MeasureStillDesign(state, static_cast<int>(state.range(0)), [](DesignerApp& app) {
        app.Orbit().DynamicFocusViewPointOblique();
        app.WaitForCamera();
        const auto atoms = DesignerApp::Atoms();
        app.Use(DesignerApp::Tool::ChainErase, atoms[atoms.size() / 2]->Transform().Position());
        if (!DesignerApp::Find<Orivale3D::DesignStudio::IFX::CameraPostRender>().IsEnabled()) std::abort();
    });
}
BENCHMARK(StillChainQuestion)->Arg(40)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond);

/// A focused text field of the submission wizard, whose caret blinks, over a design of 4,096 shapes.
void StillWizard(benchmark::State& state) {
    WizardAtAField wizard{kShapes};
    MeasureStillness(state, wizard.app);
}
BENCHMARK(StillWizard)->Iterations(1)->Unit(benchmark::kSecond);

/// A loopback port that nothing listens on.
int ClosedPort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    close(listener);
    return ntohs(address.sin_port);
}

/// A still designer of 4,096 shapes whose competition server cannot be reached, asked once a second rather than every
/// 30 s, so that the time at rest holds ten failed checks.
void StillDesignerPollingAnUnreachableServer(benchmark::State& state) {
    const std::string configuration = fmt::format(R"({{"competitionServer": "http://127.0.0.1:{}"}})", ClosedPort());
    DesignAtRest app{kShapes, configuration};
    auto& status = *Tarvanic::Orivale::Network::CompetitionInfo::Instance();
    status.CancelTimer("CheckForCompetitionInfo");
    status.StartRepeatingTimer("CheckForCompetitionInfo", 1, 1, [&status] { status.CheckForCompetitionInfo(); });
    const int failures = app.CountLogged("CompetitionInfo: Generic_Fail");
    MeasureStillness(state, app);
    state.counters["failed_checks"] = app.CountLogged("CompetitionInfo: Generic_Fail") - failures;
}
BENCHMARK(StillDesignerPollingAnUnreachableServer)->Iterations(1)->Unit(benchmark::kSecond);

enum class Click { OnGround, OnButton };

/// From a click pushed into the window's queue while the program's own loop rests to the end of the frame that shows
/// its result: on the ground a new shape, which the designer adds once the click can no longer become a double click;
/// on the help button the button's press. Beside it, what drawing a frame of that view costs and the display's frame
/// period. Target: the latency, less the wait for a double click, within one period plus the cost of a frame.
void ClickToScreen(benchmark::State& state, Click click) {
    using Clock = std::chrono::steady_clock;
    DesignAtRest app{kShapes - 64};  // room for the shapes that the clicks add
    app.RunFor(kSettleSeconds);
    std::mt19937 random(1);
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto index = static_cast<float>(latencies.size());
        const Kiln::Vector2 point = click == Click::OnGround
                                        ? Kiln::Vector2{Kiln::Camera::Main()->WorldToScreen(
                                              {std::fmod(index, 5.0F) - 2, 0, std::floor(index / 5) - 2})}
                                        : TestApp::CentreOf(TestApp::Shown("help"));
        app.RunFor(0.5);  // at rest again

        Clock::time_point pushed;
        std::atomic<bool> isPushed = false;
        std::thread clicker([&, wait = std::uniform_int_distribution(100, 300)(random)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            pushed = Clock::now();
            PushClick(point);
            isPushed = true;
        });
        const std::size_t before = DesignerApp::Atoms().size();
        uint64_t drawn = Kiln::Redraw::DrawnFrameCount();
        std::optional<Clock::time_point> shown;
        app.RunFor(5, [&] {
            const bool drew = std::exchange(drawn, Kiln::Redraw::DrawnFrameCount()) != drawn;
            const bool isResult = click == Click::OnButton || DesignerApp::Atoms().size() > before;
            if (isPushed && drew && isResult) shown = Clock::now();
            return shown.has_value();
        });
        clicker.join();
        if (shown) latencies.push_back(std::chrono::duration<double, std::milli>(*shown - pushed).count());
        if (click == Click::OnButton) {
            app.Wait(1);
            app.TapOn("got it");
            app.Wait(1);
        }
    }
    // The frame that the program draws at rest, at full quality: the cameras' picture and the interface over it.
    app.WaitForCamera();
    std::vector<double> frames;
    for (int i = 0; i < 20; ++i) {
        frames.push_back(MillisecondsToFinish([&] { app.Step(); }));
    }
    state.counters["latency_ms"] = latencies.empty() ? -1 : Median(latencies);
    state.counters["clicks_shown"] = static_cast<double>(latencies.size());
    state.counters["frame_ms"] = Median(frames);
    state.counters["period_ms"] = 1000.0 / Kiln::Window::Current().DisplayMode().refreshRate;
}
BENCHMARK_CAPTURE(ClickToScreen, ground, Click::OnGround)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToScreen, button, Click::OnButton)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
