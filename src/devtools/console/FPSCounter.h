#pragma once

#include "engine/scene/Routine.h"

namespace TarvanicStudios::Features::Debugging {

/// Averages the frame rate over short intervals.
class FPSCounter {
public:
    /// Samples every drawn frame. Start it on a component that this counter outlives.
    Kiln::Routine Update();

    /// Frames per second in the last whole interval.
    float current = 0;
    /// In seconds.
    float updateInterval = 0.5F;
};

}  // namespace TarvanicStudios::Features::Debugging
