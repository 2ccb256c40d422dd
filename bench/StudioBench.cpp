#include <functional>

#include <benchmark/benchmark.h>

#include "Timing.h"
#include "editor/project/AppModeController.h"
#include "engine/core/Redraw.h"
#include "engine/platform/Memory.h"
#include "presentation/effects/ColorGradeEffect.h"
#include "presentation/effects/VignetteSimple.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "presentation/stage/EnvironmentManager.h"
#include "support/DesignerApp.h"

namespace {

using namespace Orivale3D::DesignStudio::IFX;

/// Target: a ratio of 1.25 or less, on a still view of 4,096 atoms.
void StillFrameWithOcclusion(benchmark::State& state) {
    DesignerApp app{Kiln::Device::Desktop(), {1280, 720}};
    app.Settings().User_HBAORefreshMode = IFXRefreshMode::Dynamic;  // keeps the profiler from choosing
    app.BuildBranchingDesign(4096);
    app.Orbit().DynamicFocusViewPointOblique();
    app.WaitForCamera();
    app.Wait(5);

    const auto frameIn = [&](IFXRefreshMode mode) {
        app.Settings().CapIFXHBAORefreshMode = mode;
        app.Step();  // renders the occlusion, which the timed frame reuses
        return MillisecondsToFinish([&] { app.Step(); });
    };
    std::vector<double> with, without;
    for (auto _ : state) {
        with.push_back(frameIn(IFXRefreshMode::Dynamic));
        without.push_back(frameIn(IFXRefreshMode::Never));
    }
    state.counters["with_ms"] = Median(with);
    state.counters["without_ms"] = Median(without);
    state.counters["ratio"] = Median(with) / Median(without);
}
BENCHMARK(StillFrameWithOcclusion)->Iterations(15)->Unit(benchmark::kMillisecond);

/// The photo studio of 4,096 atoms with occlusion at rest, with the effects that `setUp` sets, once its view is still.
void OpenStillStudio(DesignerApp& app, const std::function<void()>& setUp) {
    app.Settings().User_HBAORefreshMode = IFXRefreshMode::Dynamic;
    app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Dynamic;
    app.BuildBranchingDesign(4096);
    DesignerApp::Find<TarvanicStudios::Orivale::Behaviours::AppModeController>().SetUpForWatchConstruction();
    setUp();
    app.Orbit().DynamicFocusViewPointOblique();
    app.WaitForCamera();
    app.Wait(5);
    app.Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Dynamic;  // whatever the profiler chose
    app.Step(2);
}

/// Target: the cost of a still photo-studio frame of 4,096 atoms with occlusion, mirror, tilt shift, vignette and a
/// colour grade, which only an earlier run can tell.
void StillStudioFrameWithEveryEffect(benchmark::State& state) {
    DesignerApp app{Kiln::Device::Desktop(), {1280, 720}};
    OpenStillStudio(app, [] {
        DesignerApp::Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
        DesignerApp::Find<IFXX_TiltShiftController>().SetBlurAreaAccessor(5);
        DesignerApp::Find<IFXX_VignetteController>().SetIntensityAccessor(0.3F);
        DesignerApp::Find<IFXX_ColorGrading>().SwitchGrade(2);
    });

    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(MillisecondsToFinish([&] { app.Step(); }));
    }
    state.counters["frame_ms"] = Median(frames);
}
BENCHMARK(StillStudioFrameWithEveryEffect)->Iterations(15)->Unit(benchmark::kMillisecond);

/// Target: a frame in which only an image effect changes, a step of the grade's cross-fade or of the vignette, costs at
/// most a tenth of one drawn afresh, on the still photo studio of 4,096 atoms with every effect on.
void EffectOnlyFrame(benchmark::State& state) {
    DesignerApp app{Kiln::Device::Desktop(), {1280, 720}};
    OpenStillStudio(app, [] {
        DesignerApp::Find<IFXX_VignetteController>().SetIntensityAccessor(0.3F);
        DesignerApp::Find<IFXX_ColorGrading>().SwitchGrade(2);
    });

    auto& grade = DesignerApp::Find<ColorGradeEffect>();
    auto& vignette = DesignerApp::Find<VignetteSimple>();
    const auto timed = [&](auto&& change) {
        change();
        return MillisecondsToFinish([&] { app.Play(); });
    };
    std::vector<double> effects, full;
    for (auto _ : state) {
        const auto step = static_cast<float>(effects.size() % 10);
        effects.push_back(timed([&] { grade.m_BlendAmount = step / 10; }));
        effects.push_back(timed([&] { vignette.intensity = 0.2F + step / 100; }));
        full.push_back(timed([] { Kiln::RequestRedraw(); }));
    }
    state.counters["frame_ms"] = Median(effects);
    state.counters["full_frame_ms"] = Median(full);
    state.counters["ratio"] = Median(effects) / Median(full);
}
BENCHMARK(EffectOnlyFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

/// Target: 256 MiB or less in the photo studio with 4,096 atoms, the sky as the backdrop and the mirror on, through
/// every environment and the sky's blur. Run it alone for a true figure, as the designer's.
void StudioPeakMemory(benchmark::State& state) {
    Kiln::Memory::Trim();
    std::ofstream("/proc/self/clear_refs") << 5;  // forgets the peak of the benchmarks before
    DesignerApp app{Kiln::Device::Desktop(), {1280, 800}};
    app.BuildBranchingDesign(4096);
    DesignerApp::Find<TarvanicStudios::Orivale::Behaviours::AppModeController>().SetUpForPhotoStudio();
    DesignerApp::Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
    auto& surroundings = DesignerApp::Find<EnvironmentManager>();
    surroundings.SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Skybox);
    app.WaitForCamera();
    for (auto _ : state) {
        for (int environment = 0; environment < 6; ++environment) {
            surroundings.SetValidateEnviornmentIndex(environment);
            const float blur = 0.45F + 0.03F * static_cast<float>(environment);  // over the slider's range
            DesignerApp::Find<IFXX_Background>().SetEnvironmentLodValue(blur);
            app.Step(2);
        }
    }
    state.counters["peak_MiB"] = PeakMebibytes();
}
BENCHMARK(StudioPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
