/*
 * Measures elapsed real time in two independent ways, each with its own static state. The timer
 * stores a running total per named checkpoint and derives the steps when the log is built. The
 * profiler keeps a stack of open sections and one packet per name, so repeated runs add up until
 * NewFrame discards them. Call Reset or NewFrame first, because an unstarted stopwatch reads 0.
 */
#include "foundation/time/StopWatch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/platform/Memory.h"

namespace TarvanicStudios::Features::Profiling {
namespace {

/// Reads 0 until it is first started.
struct Stopwatch {
    void Restart() { start = Kiln::Time::Real(); }
    // Rounds to microseconds before cutting to milliseconds, so that 2.9999999 ms, a
    // floating-point error away from 3, counts as 3 and not 2.
    std::int64_t Milliseconds() const { return start ? std::llround((Kiln::Time::Real() - *start) * 1e6) / 1000 : 0; }

    std::optional<double> start;
};

struct Checkpoint {
    std::string title;
    float milliseconds;
};

struct Timer {
    Stopwatch stopwatch;
    std::vector<Checkpoint> checkpoints;
};

struct Profiler {
    Stopwatch stopwatch;
    std::map<std::string, StopWatchProfiler::ProfilerPacket> packets;
    // The names of the sections now open, innermost last.
    std::vector<std::string> openSections;
    int unmatchedBegins = 0;
};

Kiln::Static<Timer> s_Timer;
Kiln::Static<Profiler> s_Profiler;

StopWatchProfiler::ProfilerMemoryPacket MeasureMemory() {
    const Kiln::Memory::Usage usage = Kiln::Memory::Measure();
    // With a heap of 64, 40 of it used, and 16 mapped, the packet holds 64, 40, 56 and 80.
    return {usage.heapSize, usage.heapUsed, usage.heapUsed + usage.mapped, usage.heapSize + usage.mapped};
}

Kiln::Routine WaitForEveryEndOfFrame() {
    // Never finishes by itself; the wait in each pass hands control back to the engine.
    for (;;) co_await Kiln::EndOfFrame{};
}

}  // namespace

void StopWatchTimer::Reset() {
    s_Timer->stopwatch.Restart();
    s_Timer->checkpoints.clear();
}

void StopWatchTimer::AddTimestamp(std::string_view title) {
    // Checked before anything is added, so a rejected title leaves the list unchanged.
    if (std::ranges::count(s_Timer->checkpoints, title, &Checkpoint::title) > 0) {
        throw std::invalid_argument(fmt::format("StopWatchTimer: {} is already recorded", title));
    }
    s_Timer->checkpoints.push_back({std::string(title), static_cast<float>(s_Timer->stopwatch.Milliseconds())});
}

std::string StopWatchTimer::GetTimingLog() {
    std::string log;
    float previous = 0;
    for (const auto& [title, total] : s_Timer->checkpoints) {
        // The exchange yields the previous total and stores this one: totals of 120 and 200 give
        // steps of 120 and 80.
        const float step = total - std::exchange(previous, total);
        log += fmt::format("{:<32} {:.3f} s / {:5} ms      Total: {:.3f} s / {:5} ms\n", title, step * 0.001f, step,
                           total * 0.001f, total);
    }
    return log;
}

void StopWatchProfiler::NewFrame() {
    if (s_Profiler->unmatchedBegins != 0) Kiln::Log::Error("StopWatchProfiler: A Begin has no matching End");
    *s_Profiler = {};
    s_Profiler->stopwatch.Restart();
}

void StopWatchProfiler::BeginWatch(const std::string& name) {
    ProfilerPacket& packet = s_Profiler->packets[name];
    // Each Begin overwrites the start while the totals stay. Runs from 10 to 14 and from 20 to 25
    // add up to 9 ms in 2 calls.
    packet.startTime = s_Profiler->stopwatch.Milliseconds();
    packet.memoryOnEnter = MeasureMemory();
    s_Profiler->openSections.push_back(name);
    ++s_Profiler->unmatchedBegins;
}

void StopWatchProfiler::EndWatch() {
    --s_Profiler->unmatchedBegins;
    if (s_Profiler->openSections.empty()) return Kiln::Log::Error("StopWatchProfiler: End has no Begin!");
    // Ends the section opened last, so sections must close in the reverse of the order in which
    // they began.
    ProfilerPacket& packet = s_Profiler->packets[s_Profiler->openSections.back()];
    packet.totalTime += s_Profiler->stopwatch.Milliseconds() - packet.startTime;
    ++packet.totalCalls;
    packet.memoryOnExit = MeasureMemory();
    s_Profiler->openSections.pop_back();
}

const StopWatchProfiler::ProfilerPacket* StopWatchProfiler::FindPacket(const std::string& name) {
    const auto entry = s_Profiler->packets.find(name);
    return entry == s_Profiler->packets.end() ? nullptr : &entry->second;
}

void StopWatchProfilerBehaviour::OnFirstFrame() {
    StartRoutine(WaitForEveryEndOfFrame());
}

}  // namespace TarvanicStudios::Features::Profiling
