#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace TarvanicStudios::Features::Profiling {

/// One stop-watch with named checkpoints, in whole milliseconds since the last reset.
namespace StopWatchTimer {

void Reset();
/// Throws `std::invalid_argument` for a title that was already used since the reset.
void AddTimestamp(std::string_view title);
/// One line a checkpoint: its step and the total so far.
std::string GetTimingLog();

}  // namespace StopWatchTimer

/// Named sections, which may nest, with their totals since `NewFrame`.
namespace StopWatchProfiler {

/// Bytes. The first two are of the allocator's main heap; the others add what it has mapped apart from that.
struct ProfilerMemoryPacket {
    std::int64_t managedHeap = 0;
    std::int64_t managedUsed = 0;
    std::int64_t memoryAllocated = 0;
    std::int64_t memoryReserved = 0;
};

struct ProfilerPacket {
    std::int64_t startTime = 0;  ///< Milliseconds, as is the total.
    std::int64_t totalTime = 0;
    int totalCalls = 0;
    ProfilerMemoryPacket memoryOnEnter;
    ProfilerMemoryPacket memoryOnExit;
};

void NewFrame();
void BeginWatch(const std::string& name);
void EndWatch();
/// Null for a section that has not begun in this frame.
const ProfilerPacket* FindPacket(const std::string& name);

// These stand for a profiler inside the engine, which this build does not have.

inline std::string GetResults() {
    return "NOT DEVELOPMENT BUILD";
}
inline void StopProfiler() {}
inline void BeginSample(std::string_view /*name*/) {}
inline void EndSample() {}
inline void EditorPerformanceCheck() {}

}  // namespace StopWatchProfiler

/// Wakes at the end of every frame, the place for a profiler's read-out.
class StopWatchProfilerBehaviour : public Kiln::Component {
    void OnFirstFrame() override;
};

}  // namespace TarvanicStudios::Features::Profiling
