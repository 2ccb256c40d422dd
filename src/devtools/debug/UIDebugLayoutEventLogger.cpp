/*
 * Writes a log line for each engine callback it receives, so that the order of life cycle, layout
 * and frame end can be read from the log. All callbacks go through LogEvent, and a routine started
 * on creation adds the frame ends.
 */
#include "devtools/debug/UIDebugLayoutEventLogger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace TarvanicStudios::UI {

void UIDebugLayoutEventLogger::CalculateLayoutInput(Kiln::Axis axis) {
    // Logged for one axis only, so that a pass over both axes gives one "Rebuild" line.
    if (axis == Kiln::Axis::Horizontal) LogEvent("Rebuild");
}

void UIDebugLayoutEventLogger::SetLayout(Kiln::Axis axis) {
    LogEvent(axis == Kiln::Axis::Horizontal ? "SetLayoutHorizontal" : "SetLayoutVertical");
}

void UIDebugLayoutEventLogger::OnValidate() const {
    LogEvent("OnValidate");
    Kiln::Layout::MarkDirty();
}

bool UIDebugLayoutEventLogger::IsDestroyed() const {
    LogEvent("IsDestroyed");
    return false;
}

void UIDebugLayoutEventLogger::OnCreate() {
    LogEvent("AWAKE");
    StartRoutine(LogFrameEnds());
}

void UIDebugLayoutEventLogger::OnEnable() {
    // Logged before the base class runs, so this line precedes whatever the base call sets off.
    LogEvent("OnEnable");
    CanvasBehaviour::OnEnable();
}

void UIDebugLayoutEventLogger::OnDisable() {
    LogEvent("OnDisable");
    CanvasBehaviour::OnDisable();
}

Kiln::Routine UIDebugLayoutEventLogger::LogFrameEnds() const {
    // The loop has no exit of its own and gives up control at each wait.
    for (;;) {
        co_await Kiln::EndOfFrame{};
        LogEvent("END_OF_FRAME");
    }
}

void UIDebugLayoutEventLogger::LogEvent(std::string_view event) const {
    const int frame = Kiln::Time::FrameCount();
    // One less than the frame count but never negative, so frames 0 and 1 both show 0, and frame
    // 12 shows 11.
    const int framesShown = std::max(frame - 1, 0);
    Kiln::Log::Info("{:08}:{:08}:{}:{}", frame, framesShown, Name(), event);
}

}  // namespace TarvanicStudios::UI
