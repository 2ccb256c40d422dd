#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

/// The scene model alone, with a stepped clock and no window. Each frame counts as drawn, taking its whole step, unless
/// it is stepped as one that showed nothing.
class BareWorld {
public:
    BareWorld() {
        Kiln::Time::Start([this] { return m_Clock; });
        Kiln::Log::SetConsoleEnabled(false);
        Kiln::Log::Received().Subscribe([this](const Kiln::LogEntry& entry) { m_Logged.push_back(entry.message); });
    }
    ~BareWorld() {
        Kiln::World::Get().Clear();
        Kiln::ResetStatics();
    }
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    void Step(int frames = 1, double seconds = 0.125) { Run(frames, seconds, true); }
    /// Frames that the loop neither drew nor showed.
    void StepUnshown(int frames = 1, double seconds = 1.0 / 60) { Run(frames, seconds, false); }

    const std::vector<std::string>& Logged() const { return m_Logged; }

private:
    void Run(int frames, double seconds, bool shown) {
        Kiln::World& world = Kiln::World::Get();
        for (int i = 0; i < frames; ++i) {
            m_Clock += seconds;
            if (shown) Kiln::Redraw::FrameDrawn(seconds, Kiln::Redraw::Drawn::CamerasAfresh);
            Kiln::Time::BeginFrame();
            Kiln::Redraw::BeginFrame();
            world.Update();
            world.LateUpdate();
            world.EndOfFrame();
            world.FinishFrame();
        }
    }

    double m_Clock = 0;
    std::vector<std::string> m_Logged;
};
