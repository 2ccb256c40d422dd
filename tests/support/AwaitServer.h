#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/TestApp.h"

/// Runs frames until the condition holds, with the app's clock standing still, so that a server which takes real time
/// to answer cannot run into a time-out. False when that takes a minute.
[[nodiscard]] inline bool AwaitServer(TestApp& app, const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 1min; !condition(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > end) return false;
        app.Platform().m_Now -= TestApp::kFrameSeconds;
        app.Skip();
    }
    return true;
}
