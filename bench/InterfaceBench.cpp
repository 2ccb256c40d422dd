#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Setups.h"
#include "Timing.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

/// Counts the renders of the main camera.
std::shared_ptr<int> CountCameraRenders() {
    auto renders = std::make_shared<int>(0);
    Kiln::Camera::Main()->Rendered.Subscribe(*Kiln::Camera::Main(), [renders] { ++*renders; });
    return renders;
}

/// Plays one frame as the program would, and adds what it took to `times` if it was drawn.
void PlayTimed(TestApp& app, std::vector<double>& times) {
    const uint64_t drawn = Kiln::Redraw::DrawnFrameCount();
    const double took = MillisecondsToFinish([&] { app.Play(); });
    if (Kiln::Redraw::DrawnFrameCount() != drawn) times.push_back(took);
}

/// A frame of the interface alone: the same screen with the cameras off.
double InterfaceAloneMilliseconds(TestApp& app) {
    std::vector<Kiln::Camera*> cameras = Kiln::FindComponents<Kiln::Camera>();
    std::erase_if(cameras, [](const Kiln::Camera* camera) { return !camera->IsActiveAndEnabled(); });
    for (Kiln::Camera* camera : cameras) camera->SetEnabled(false);
    app.Step();
    std::vector<double> frames;
    for (int i = 0; i < 20; ++i) {
        frames.push_back(MillisecondsToFinish([&] { app.Step(); }));
    }
    for (Kiln::Camera* camera : cameras) camera->SetEnabled(true);
    app.Step();
    return Median(frames);
}

void Report(benchmark::State& state, const std::vector<double>& changed, double alone, int cameraRenders) {
    state.counters["frame_ms"] = changed.empty() ? -1 : Median(changed);
    state.counters["interface_alone_ms"] = alone;
    state.counters["ratio"] = changed.empty() ? -1 : Median(changed) / alone;
    state.counters["frames"] = static_cast<double>(changed.size());
    state.counters["camera_renders"] = cameraRenders;
}

bool IsHelpShown() {
    const Kiln::SceneObject* panel = Kiln::FindByName("Quick Help");
    const auto groups = panel ? panel->GetComponentsInChildren<Kiln::CanvasGroup>() : std::vector<Kiln::CanvasGroup*>{};
    return !groups.empty() && std::ranges::all_of(groups, [](const auto* group) { return group->Alpha() >= 1; });
}

void HoverAt(Kiln::Vector2 position) {
    Kiln::Input::Post({.type = Kiln::InputEvent::Type::PointerMove, .isMouse = true, .position = position});
}

enum class Change { Fade, Hover };

/// Frames that change only the interface over a still design of 4,096 shapes: a panel that fades in, or a button's
/// hover tint, against a frame of the interface alone. Target: a ratio of 1.25 or less.
void InterfaceOnlyFrame(benchmark::State& state, Change change) {
    DesignAtRest app;
    app.m_FrameSeconds = 1.0 / 60;
    const Kiln::Vector2 help = TestApp::CentreOf(TestApp::Shown("help"));
    const Kiln::Vector2 studio = TestApp::CentreOf(TestApp::Shown("photo studio"));
    const auto renders = CountCameraRenders();
    std::vector<double> frames;
    int cameraRenders = 0;
    double alone = 0;  // with the panel shown, or the tint on
    bool onHelp = false;
    for (auto _ : state) {
        if (change == Change::Fade) {
            TestApp::Press(help);
            PlayTimed(app, frames);
            TestApp::Release(help);
            for (int frame = 0; frame < 120 && !IsHelpShown(); ++frame) PlayTimed(app, frames);
            cameraRenders = *renders;
            if (alone == 0) alone = InterfaceAloneMilliseconds(app);
            *renders = cameraRenders;
            app.TapOn("got it");
            app.Wait(1);
        } else {
            HoverAt(std::exchange(onHelp, !onHelp) ? studio : help);
            for (int frame = 0; frame < 10; ++frame) PlayTimed(app, frames);
        }
    }
    if (change == Change::Hover) cameraRenders = *renders;
    Report(state, frames, alone > 0 ? alone : InterfaceAloneMilliseconds(app), cameraRenders);
}
BENCHMARK_CAPTURE(InterfaceOnlyFrame, fade, Change::Fade)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InterfaceOnlyFrame, hover, Change::Hover)->Iterations(40)->Unit(benchmark::kMillisecond);

/// The caret's blink in a focused text field of the wizard, over a design of 4,096 shapes. Target: as the two above.
void CaretBlinkFrame(benchmark::State& state) {
    WizardAtAField wizard{kShapes};
    TestApp& app = wizard.app;
    app.m_FrameSeconds = 1.0 / 60;
    app.Play(60);
    const auto renders = CountCameraRenders();
    std::vector<double> frames;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) PlayTimed(app, frames);
    }
    const int cameraRenders = *renders;
    Report(state, frames, InterfaceAloneMilliseconds(app), cameraRenders);
}
BENCHMARK(CaretBlinkFrame)->Iterations(8)->Unit(benchmark::kMillisecond);

/// From a tap on the help button, in the program's own loop, to the end of the help panel's fade in of 0.3 s, over
/// a design of 4,096 shapes at rest. Target: the fade ends within 0.4 s.
void FadeDuration(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    DesignAtRest app;
    const Kiln::Vector2 help = TestApp::CentreOf(TestApp::Shown("help"));
    std::vector<double> fades, taps;
    for (auto _ : state) {
        app.RunFor(0.5);
        PushClick(help);
        const Clock::time_point tapped = Clock::now();
        std::optional<Clock::time_point> begun;
        app.RunFor(20, [&] {
            if (!begun && Kiln::FindByName("Quick Help")) begun = Clock::now();
            return IsHelpShown();
        });
        const Clock::time_point ended = Clock::now();
        if (begun) fades.push_back(std::chrono::duration<double>(ended - *begun).count());
        taps.push_back(std::chrono::duration<double>(ended - tapped).count());
        app.TapOn("got it");
        app.Wait(1);
    }
    state.counters["fade_s"] = fades.empty() ? -1 : Median(fades);
    state.counters["tap_to_end_s"] = Median(taps);
}
BENCHMARK(FadeDuration)->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace
