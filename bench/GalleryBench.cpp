/*
 * Times the gallery in two states: scrolling under a finger, with the median and 95th percentile
 * taken from its own clock, and at rest, with the library's timing of whole screenshots.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "support/GalleryApp.h"

namespace {

/// A frame without its drawing, while a finger scrolls 500 designs and their thumbnails load. Target: 4 ms.
void GalleryScrollStep(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    constexpr int kStrokeFrames = 20;
    GalleryApp app{Kiln::Device::Desktop(), {1280, 800}};
    app.AddDesigns(500);
    app.OpenGallery();

    std::vector<double> steps;
    for ([[maybe_unused]] auto iteration : state) {
        // The number of steps so far places the frame in its stroke: frame 0 presses at y = 100,
        // frames 1 to 18 move by 20 each, and frame 19 releases at 480. The 600 iterations make 30
        // whole strokes.
        const int frame = static_cast<int>(steps.size()) % kStrokeFrames;
        const Kiln::Vector2 finger{640, 100 + 20 * frame};
        const auto act = frame == 0 ? TestApp::Press : frame == kStrokeFrames - 1 ? TestApp::Release : TestApp::Move;
        act(finger, 0);
        const auto start = std::chrono::steady_clock::now();
        app.Skip();
        steps.push_back(Milliseconds{std::chrono::steady_clock::now() - start}.count());
    }
    std::ranges::sort(steps);
    // Sorted, 600 steps give the median at index 300 and the 95th percentile at 570.
    state.counters["median_ms"] = steps[steps.size() / 2];
    state.counters["p95_ms"] = steps[steps.size() * 95 / 100];
}
BENCHMARK(GalleryScrollStep)->Iterations(600)->Unit(benchmark::kMillisecond);

/// A whole frame of the gallery at rest, drawn and read back.
void GalleryIdleFrame(benchmark::State& state) {
    GalleryApp app{Kiln::Device::Desktop(), {1280, 800}};
    app.AddDesigns(14);
    app.OpenGallery();
    // Keeps the frames just after opening out of the timing.
    app.Wait(3);
    for ([[maybe_unused]] auto iteration : state) app.Screenshot();
}
BENCHMARK(GalleryIdleFrame)->MeasureProcessCPUTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
