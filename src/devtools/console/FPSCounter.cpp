#include "devtools/console/FPSCounter.h"

#include "engine/core/Redraw.h"
#include "engine/core/Time.h"

namespace TarvanicStudios::Features::Debugging {

Kiln::Routine FPSCounter::Update() {
    // The frame that starts the routine counts towards the first interval.
    for (int frames = 1;; frames = 0) {
        float accum = 0;
        for (float timeleft = updateInterval; timeleft > 0 || frames == 0;) {
            co_await Kiln::NextFrame{};
            // Only a drawn frame counts, at what drawing it took, so that a view at rest never looks fast.
            if (!Kiln::Redraw::CamerasDrewLastFrame()) continue;
            const auto delta = static_cast<float>(Kiln::Redraw::LastDrawSeconds());
            if (delta > 0) accum += Kiln::Time::Scale() / delta;
            timeleft -= delta;
            ++frames;
        }
        current = accum / static_cast<float>(frames);
    }
}

}  // namespace TarvanicStudios::Features::Debugging
