#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

/// How long the action takes on the wall clock.
inline double Milliseconds(auto&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How long `draw` takes until GL has done what it asked, from a GL with nothing left to do.
inline double MillisecondsToFinish(auto&& draw) {
    glFinish();
    return Milliseconds([&] {
        draw();
        glFinish();
    });
}

inline double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

/// The most memory that the process has held since the peak was last cleared.
inline double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}
