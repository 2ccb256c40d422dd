#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "Timing.h"
#include "support/DesignerApp.h"

namespace {

using Orivale3D::DesignStudio::IFX::IFXRefreshMode;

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
        glFinish();
        return Milliseconds([&] {
            app.Step();
            glFinish();
        });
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

}  // namespace
