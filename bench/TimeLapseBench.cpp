#include <benchmark/benchmark.h>

#include "presentation/timelapse/TimeLapseManager.h"
#include "support/DesignerApp.h"

namespace {

/// Starting and ending a time lapse of 4,096 atoms at its finest, one atom a step. Target: 250 ms.
void TimeLapseCameraPath(benchmark::State& state) {
    DesignerApp app;
    app.BuildBranchingDesign(4096);
    app.Settings().WatchUseFixedFrameCount = false;
    auto& timeLapse = app.Find<Tarvanic::Orivale::TimeLapse::TimeLapseManager>();
    for ([[maybe_unused]] auto iteration : state) {
        timeLapse.SetEnabled(true);
        timeLapse.SetEnabled(false);
    }
}
BENCHMARK(TimeLapseCameraPath)->Unit(benchmark::kMillisecond);

}  // namespace
