/*
 * Measures how long a design takes to save as an undo snapshot, to load back from one and to
 * export as OBJ. Each benchmark builds its design before its loop, times the work itself into a
 * vector and reports medians as counters, so the setup stays out of those figures. Saving and
 * loading run over three tree layouts at two sizes, the export over one branching design.
 */
#include <numeric>

#include <benchmark/benchmark.h>

#include "Timing.h"
#include "designfiles/obj/ExportTrophyToObj.h"
#include "designfiles/transfer/TrophyDesignExport.h"
#include "designfiles/transfer/TrophyDesignImport.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/DesignerApp.h"

namespace {

using namespace Tarvanic::Orivale::IO;

enum class Layout { Branching, Ground, Chain };

/// All sixteen shapes in turn, so that the layouts differ only in their trees.
void Build(DesignerApp& app, Layout layout, int count) {
    if (layout == Layout::Branching) return app.BuildBranchingDesign(count);
    auto& design = app.Design();
    Kiln::Transform* parent = &design.CreationRoot();
    for (int i = 0; i < count; ++i) {
        // Integer division fills the ground in rows of 64: atom 130 lands at (2, 0, 2), and 4,096
        // atoms make a square of 64 by 64.
        const Kiln::Vector3 position = layout == Layout::Ground ? Kiln::Vector3(i % 64, 0, i / 64) : Kiln::kForward;
        // Ids start at 1 and must fit in 16 bits, as the largest count here, 4,096, does.
        Kiln::Transform& atom = design.LoadAtomToCreation(static_cast<std::uint16_t>(i + 1),
                                                          Tarvanic::Orivale::Primitives::kAllShapes[i % 16], 0, 0, 0, 0,
                                                          position, {10, 20, 30}, Kiln::Vector3(1), *parent);
        // Each atom becomes the parent of the next, so the tree grows as deep as the count. On the
        // ground the parent stays the creation root.
        if (layout == Layout::Chain) parent = &atom;
    }
    design.LoadAtomComplete();
}

void Report(benchmark::State& state, const std::vector<double>& runs) {
    state.counters["median_ms"] = Median(runs);
    // Needs the atom count as the benchmark's first argument: a median of 1 ms over 4,096 atoms
    // gives about 0.24.
    state.counters["us_per_atom"] = 1000 * Median(runs) / static_cast<double>(state.range(0));
}

/// Targets: 1 ms for 4,096 atoms, and a cost for each atom within 1.3 times that of 512.
void SaveSnapshot(benchmark::State& state, Layout layout) {
    DesignerApp app;
    Build(app, layout, static_cast<int>(state.range(0)));
    std::vector<double> runs;
    for (auto _ : state)
        runs.push_back(Milliseconds([&] { TrophyDesignExport::ExportForUndo(app.Design().CreationRoot()); }));
    Report(state, runs);
}

/// Replaces a design with itself, as an undo does. Targets: 60 ms for 4,096 atoms, no step over 16 ms, and the same
/// rule for each atom.
void LoadSnapshot(benchmark::State& state, Layout layout) {
    DesignerApp app;
    Build(app, layout, static_cast<int>(state.range(0)));
    const auto snapshot = TrophyDesignExport::ExportForUndo(app.Design().CreationRoot());
    auto& importer = app.Find<TrophyDesignImport>();
    std::vector<double> runs, longestSteps, shading, shadingSteps;
    for (auto _ : state) {
        // Set by the importer's callback, whether within the first call or in a later frame; until
        // then each frame is timed as a step. Steps of 5, 12 and 9 ms make a run of 26 ms and a
        // longest step of 12 ms.
        bool done = false;
        std::vector steps{Milliseconds([&] { importer.LoadTrophyFromUndo(snapshot, [&](auto) { done = true; }); })};
        while (!done) steps.push_back(Milliseconds([&] { app.Skip(); }));
        runs.push_back(std::reduce(steps.begin(), steps.end()));
        longestSteps.push_back(std::ranges::max(steps));
        // The frames after the load in which the combined meshes are shaded where the atoms meet.
        std::vector<double> after{0};
        while (app.Design().IsShadingContacts()) after.push_back(Milliseconds([&] { app.Skip(); }));
        shading.push_back(std::reduce(after.begin(), after.end()));
        // The leading 0 covers a load that leaves no shading to do, as an empty range has no
        // maximum.
        shadingSteps.push_back(std::ranges::max(after));
    }
    Report(state, runs);
    state.counters["longest_step_ms"] = Median(longestSteps);
    state.counters["shading_after_ms"] = Median(shading);
    state.counters["longest_shading_step_ms"] = Median(shadingSteps);
}

/// Target: 1.5 million triangles a second.
void ExportObj(benchmark::State& state) {
    DesignerApp app;
    app.BuildBranchingDesign(4096);
    const Kiln::Transform& root = app.Design().CreationRoot();
    double triangles = 0;
    for (const auto* atom : root.Object().GetComponentsInChildren<Kiln::MeshRenderer>()) {
        triangles += static_cast<double>(atom->SharedMesh()->Triangles().size()) / 3;
    }
    std::vector<double> runs;
    for (auto _ : state) {
        // Fresh for each iteration and declared outside the timed call, so that no run inherits
        // contents or capacity from the one before.
        std::vector<std::uint8_t> obj, mtl;
        runs.push_back(Milliseconds([&] { ExportTrophyToObj::ExportRootToBinary(root, "Trophy", obj, mtl); }));
    }
    // Report would read an argument, and this benchmark is registered without one.
    state.counters["median_ms"] = Median(runs);
    state.counters["triangles_per_s"] = 1000 * triangles / Median(runs);
}

// The fixed count gives each median 30 runs.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(512)->Arg(4096)->Iterations(30)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SaveSnapshot, branching, Layout::Branching)->Apply(Sizes);
BENCHMARK_CAPTURE(SaveSnapshot, ground, Layout::Ground)->Apply(Sizes);
BENCHMARK_CAPTURE(SaveSnapshot, chain, Layout::Chain)->Apply(Sizes);
BENCHMARK_CAPTURE(LoadSnapshot, branching, Layout::Branching)->Apply(Sizes);
BENCHMARK_CAPTURE(LoadSnapshot, ground, Layout::Ground)->Apply(Sizes);
BENCHMARK_CAPTURE(LoadSnapshot, chain, Layout::Chain)->Apply(Sizes);
BENCHMARK(ExportObj)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
