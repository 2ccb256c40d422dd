/*
 * Stamps and tags log lines, then sends them to the engine's log or straight to the capture.
 * Shared state, built on first use, keeps the stamp so that it is made once a frame.
 */
#include "foundation/logging/DebugXtra.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "foundation/logging/CustomLogging.h"
#include "foundation/time/UniversalDateTime.h"

namespace TarvanicStudios::Features::Debugging::DebugXtra {
namespace {

struct State {
    // Runs while s_State is still being built, so nothing called here may use s_State.
    State() { Kiln::Log::Info("{}", EnumerateDebugXtraDefines()); }

    bool m_EnableUndoInfo = false;
    std::string m_TimeStampCache;
    int m_TimeStampFrameIndex = -1;
};
Kiln::Static<State> s_State;

}  // namespace

void Category::operator()(std::string_view message, std::source_location where) const {
    // CustomLogging finds the kind by the start of the tag, "[ACT" for "[ACTION]", and cuts stamp
    // and tag off again, so both sides must agree on this layout.
    std::string line = fmt::format("[{}][{}] {}", GetTimeStampCache(), tag, message);
    if (reachesEngineLog) return Kiln::Log::Write(Kiln::LogLevel::Info, std::move(line), where);
    if (CustomLogging* capture = CustomLogging::Instance()) capture->HandleLog(line, "", Kiln::LogLevel::Info);
}

void Category::operator()(const Kiln::SceneObject& context, std::string_view message) const {
    (*this)(fmt::format("{} ({})", message, context.Name()));
}

bool& EnableUndoInfo() {
    return s_State->m_EnableUndoInfo;
}

const std::string& GetTimeStampCache() {
    const int frame = Kiln::Time::FrameCount();
    // The exchange stores the new frame and compares the old one; -1 makes the first call fetch a
    // stamp.
    if (std::exchange(s_State->m_TimeStampFrameIndex, frame) != frame) {
        s_State->m_TimeStampCache = Core::Formatting::UniversalDateTime::GetTimeStamp_HMS_Frame();
    }
    return s_State->m_TimeStampCache;
}

std::string GetColourisedText(std::string_view message, std::string_view formattedString, std::string_view msgType) {
    // This format is checked only at run time: a malformed one throws fmt::format_error.
    return fmt::format(fmt::runtime(formattedString), GetTimeStampCache(), msgType, message);
}

std::string EnumerateDebugXtraDefines() {
    return "Active Debug Defines:\n";
}

void OutputDebugXtraDefines() {
    *s_State;  // whose first use reports too
    Kiln::Log::Info("{}", EnumerateDebugXtraDefines());
}

}  // namespace TarvanicStudios::Features::Debugging::DebugXtra
