#include <deque>
#include <fstream>
#include <random>
#include <string>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/type_ptr.hpp>

#include "Timing.h"
#include "editor/interaction/FullScreenInput.h"
#include "editor/project/UndoSystem.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/platform/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/DesignerApp.h"

namespace {

using Tarvanic::Orivale::Interaction::FullScreenInput;

constexpr int kAtoms = 4096;

/// The largest design that a device allows, whole in a 1280 by 720 view.
struct FullDesign : DesignerApp {
    FullDesign() : DesignerApp(Kiln::Device::Desktop(), {1280, 720}) {
        Wait(5);  // until the profiler has chosen an occlusion mode, which is then overruled
        Settings().CapIFXHBAORefreshMode = Orivale3D::DesignStudio::IFX::IFXRefreshMode::Never;
        BuildBranchingDesign(kAtoms);
        Orbit().DynamicFocusViewPointOblique();
        WaitForCamera();
        Step(2);
    }
};

/// The least that GL can do to show a design: one pass with one diffuse light.
class BareDraw {
public:
    explicit BareDraw(std::size_t atomsPerCall) {
        std::vector<Kiln::MeshPlacement> parts;
        for (const auto* atom : DesignerApp::Atoms()) {
            parts.push_back(
                {atom->GetComponent<Kiln::MeshRenderer>()->SharedMesh().get(), atom->Transform().LocalToWorld()});
        }
        for (std::size_t first = 0; first < parts.size(); first += atomsPerCall) {
            m_Meshes.emplace_back().Combine(std::span(parts).subspan(first, atomsPerCall));
            m_Meshes.back().Upload(true);
        }
        Attach(GL_VERTEX_SHADER, R"(#version 300 es
            uniform mat4 view;
            layout(location = 0) in vec3 position;
            layout(location = 1) in vec3 normal;
            out vec3 facing;
            void main() { facing = normal; gl_Position = view * vec4(position, 1); })");
        Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            in vec3 facing;
            out vec4 color;
            void main() { color = vec4(vec3(max(dot(facing, vec3(0.3, 0.9, 0.3)), 0.1)), 1); })");
        glLinkProgram(m_Program);
    }
    ~BareDraw() { glDeleteProgram(m_Program); }

    void Draw(const Kiln::Camera& camera) const {
        Kiln::Graphics::SetTarget(nullptr);
        Kiln::Graphics::SetState({});
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(m_Program);
        const Kiln::Matrix4 view = camera.Projection() * camera.WorldToCamera();
        glUniformMatrix4fv(glGetUniformLocation(m_Program, "view"), 1, GL_FALSE, glm::value_ptr(view));
        for (const Kiln::Mesh& mesh : m_Meshes) mesh.Draw();
    }

private:
    void Attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_Program, shader);
        glDeleteShader(shader);
    }

    std::deque<Kiln::Mesh> m_Meshes;
    GLuint m_Program = glCreateProgram();
};

/// Target: a ratio of 1.8 or less. The bare draw counts in whichever of two forms is faster, and all are drawn in turn
/// so that they meet the same noise.
void OrbitingFrame(benchmark::State& state) {
    FullDesign app;
    const BareDraw inOneCall(kAtoms), inSixteenCalls(kAtoms / 16);
    std::vector<double> frames, wholeDraws, splitDraws;
    for (auto _ : state) {
        app.Orbit().RotateCamera({8, 0});
        frames.push_back(MillisecondsToFinish([&] { app.Step(); }));
        wholeDraws.push_back(MillisecondsToFinish([&] { inOneCall.Draw(*Kiln::Camera::Main()); }));
        splitDraws.push_back(MillisecondsToFinish([&] { inSixteenCalls.Draw(*Kiln::Camera::Main()); }));
    }
    const double bare = std::min(Median(wholeDraws), Median(splitDraws));
    state.counters["frame_ms"] = Median(frames);
    state.counters["bare_ms"] = bare;
    state.counters["ratio"] = Median(frames) / bare;
}
BENCHMARK(OrbitingFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

/// Taps atoms at random with a tool. Adding has a target median of 4 ms, and an edit that rebuilds a container of 8 ms.
void TapAnAtom(benchmark::State& state, DesignerApp::Tool tool) {
    FullDesign app;
    app.Settings().CapMaxNumberOfPrimitives = 2 * kAtoms;
    app.Tools().SetFunction(tool);
    auto& input = app.Find<FullScreenInput>();
    std::mt19937 random(1);
    std::vector<double> taps;
    for (auto _ : state) {
        const auto atoms = app.Atoms();
        const Kiln::Vector2 onAtom =
            Kiln::Camera::Main()->WorldToScreen(atoms[random() % atoms.size()]->Transform().Position());
        taps.push_back(Milliseconds([&] { input.AddPrimitive(onAtom); }));
    }
    state.counters["median_ms"] = Median(taps);
    state.counters["atoms"] = app.Design().GetNumberOfAtoms();
}
BENCHMARK_CAPTURE(TapAnAtom, add, DesignerApp::Tool::Platonic)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TapAnAtom, rotate, DesignerApp::Tool::Rotate)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TapAnAtom, erase, DesignerApp::Tool::Erase)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Target: 256 MiB or less through building, editing, undoing and orbiting. Run it alone for a true figure: the driver
/// keeps some of what the benchmarks before it compiled.
void PeakMemory(benchmark::State& state) {
    Kiln::Memory::Trim();
    std::ofstream("/proc/self/clear_refs") << 5;  // forgets the peak of the benchmarks before
    FullDesign app;
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) app.Design().SwapToAlternateMesh(app.Atoms()[i * 100]->Transform());
        app.Find<UndoSystem>().ExecuteUndo();
        app.WaitForDesign();
        app.Orbit().RotateCamera({100, 0});
        app.Step(2);
    }
    state.counters["peak_MiB"] = PeakMebibytes();
}
BENCHMARK(PeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
