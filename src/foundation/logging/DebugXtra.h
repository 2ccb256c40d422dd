#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace Kiln {
class SceneObject;
}

/// Log lines in categories, which the log panel can filter and colour: "[stamp][INFO] message".
///
///     DebugXtra::LogInfo("Loaded");
///     DebugXtra::LogInfoFormat(Object(), "Loaded {} atoms", count);
namespace TarvanicStudios::Features::Debugging::DebugXtra {

/// Writes the lines of one category. The name of a context object follows the message in brackets.
struct Category {
    void operator()(std::string_view message, std::source_location where = std::source_location::current()) const;
    void operator()(const Kiln::SceneObject& context, std::string_view message) const;

    std::string_view tag;
    /// Off, lines go only to the log capture, and are lost when there is none.
    bool reachesEngineLog = true;
};

/// The same from a format and its arguments.
struct CategoryFormat {
    template <class... Args>
    void operator()(Kiln::Log::Format<std::type_identity_t<Args>...> format, Args&&... args) const {
        category(fmt::format(format.pattern, std::forward<Args>(args)...), format.where);
    }
    template <class... Args>
    void operator()(const Kiln::SceneObject& context, fmt::format_string<Args...> format, Args&&... args) const {
        category(context, fmt::format(format, std::forward<Args>(args)...));
    }

    Category category;
};

inline constexpr Category LogInfo{"INFO"};
inline constexpr Category LogFlow{"FLOW"};
inline constexpr Category LogVital{"VITAL"};
inline constexpr Category LogIO{"IO"};
inline constexpr Category LogProfiler{"PROFILER"};
inline constexpr Category LogAction{"ACTION", false};
inline constexpr Category LogKilnMethod{"KILN"};
inline constexpr Category LogUndoSystem{"UNDO"};
inline constexpr Category LogValue{"VALUE"};

inline constexpr CategoryFormat LogInfoFormat{LogInfo};
inline constexpr CategoryFormat LogFlowFormat{LogFlow};
inline constexpr CategoryFormat LogVitalFormat{LogVital};
inline constexpr CategoryFormat LogIOFormat{LogIO};
inline constexpr CategoryFormat LogProfilerFormat{LogProfiler};
inline constexpr CategoryFormat LogActionFormat{LogAction};
inline constexpr CategoryFormat LogKilnMethodFormat{LogKilnMethod};
inline constexpr CategoryFormat LogUndoSystemFormat{LogUndoSystem};
inline constexpr CategoryFormat LogValueFormat{LogValue};

/// While set, the undo system reports its state around every step.
bool& EnableUndoInfo();

/// The same for every line of a frame.
const std::string& GetTimeStampCache();
/// Fills `formattedString` with the stamp as {0}, `msgType` as {1} and `message` as {2}.
std::string GetColourisedText(std::string_view message, std::string_view formattedString, std::string_view msgType);

std::string EnumerateDebugXtraDefines();
void OutputDebugXtraDefines();
/// No category can be compiled out, so there is nothing to validate.
inline void ValidateDebugging() {}

}  // namespace TarvanicStudios::Features::Debugging::DebugXtra
