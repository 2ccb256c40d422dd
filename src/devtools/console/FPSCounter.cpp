#include "devtools/console/FPSCounter.h"

#include "engine/core/Time.h"

namespace TarvanicStudios::Features::Debugging {

Kiln::Routine FPSCounter::Update() {
    // The frame that starts the routine counts towards the first interval.
    for (int frames = 1;; frames = 0) {
        float accum = 0;
        for (float timeleft = updateInterval; timeleft > 0 || frames == 0; ++frames) {
            co_await Kiln::NextFrame{};
            const float delta = Kiln::Time::Delta();
            if (delta > 0) accum += Kiln::Time::Scale() / delta;
            timeleft -= delta;
        }
        current = accum / static_cast<float>(frames);
    }
}

}  // namespace TarvanicStudios::Features::Debugging
