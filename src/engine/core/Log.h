#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace Kiln {

enum class LogLevel { Error, Assert, Warning, Info, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
    /// Where it was logged ("function (file:line)"), or empty when traces are off for the level.
    std::string trace;
};

/// The engine's log. Every entry goes to the subscribers and, unless switched off, to the standard error stream.
///
///     Kiln::Log::Warning("Slot {} is empty", slot);      // a text made at run time: Log::Warning("{}", text)
namespace Log {

Event<const LogEntry&>& Received();

void Write(LogLevel level, std::string message, std::source_location where = std::source_location::current());
void SetTraceEnabled(LogLevel level, bool enabled);
bool IsTraceEnabled(LogLevel level);
void SetConsoleEnabled(bool enabled);

/// A checked format text that also notes where it stands.
template <class... Args>
struct Format {
    template <class Text>
    consteval Format(const Text& text, std::source_location location = std::source_location::current())
        : pattern(text), where(location) {}

    fmt::format_string<Args...> pattern;
    std::source_location where;
};

template <class... Args>
void Info(Format<std::type_identity_t<Args>...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format.pattern, std::forward<Args>(args)...), format.where);
}
template <class... Args>
void Warning(Format<std::type_identity_t<Args>...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format.pattern, std::forward<Args>(args)...), format.where);
}
template <class... Args>
void Error(Format<std::type_identity_t<Args>...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format.pattern, std::forward<Args>(args)...), format.where);
}

}  // namespace Log

/// Runs code that the engine calls out to. What it throws is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function, std::source_location where = std::source_location::current()) {
    try {
        std::forward<Function>(function)();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what(), where);
    }
}

}  // namespace Kiln
