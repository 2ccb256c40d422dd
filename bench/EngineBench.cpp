/*
 * Times a raycast and an idle frame in a world of 4,096 randomly scattered cube colliders. Both
 * benchmarks create the world first, then fill it, and leave the timing to the library.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Raycast.h"
#include "support/BareWorld.h"
#include "support/Cube.h"

using namespace Kiln;

namespace {

void Scatter4096Cubes() {
    // The fixed seed repeats the same scatter, and also the rays drawn after it.
    Random::Seed(1);
    const auto mesh = CubeMesh();
    for (int i = 0; i < 4096; ++i) {
        Transform& cube = CreateObject("Cube").AddComponent<MeshCollider>(mesh).Transform();
        cube.SetPosition(Random::OnUnitSphere() * Random::Range(0.0F, 15.0F));
        cube.SetRotation(Random::Rotation());
    }
}

/// Target: 0.1 ms.
void RaycastAmong4096Colliders(benchmark::State& state) {
    const BareWorld world;
    Scatter4096Cubes();
    for (auto _ : state) {
        // The eye lies 30 from the origin, beyond all cube centres, and looks at a point 5 from
        // it, so that rays cross the crowded middle.
        const Vector3 eye = Random::OnUnitSphere() * 30.0F;
        benchmark::DoNotOptimize(Raycast({eye, Random::OnUnitSphere() * 5.0F - eye}));
    }
}
BENCHMARK(RaycastAmong4096Colliders)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

/// Target: 0.05 ms.
void IdleUpdateOver4096Objects(benchmark::State& state) {
    BareWorld world;
    Scatter4096Cubes();
    world.Step(2);
    for (auto _ : state) world.Step();
}
BENCHMARK(IdleUpdateOver4096Objects)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
