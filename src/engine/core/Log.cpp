/*
 * Writes entries to the standard error stream and then hands them to the listeners. The formatting
 * templates and Guarded all end in Write. One shared state holds the listeners, the console switch
 * and the levels without traces.
 */
#include "engine/core/Log.h"

#include <array>
#include <bitset>
#include <cstdio>

#include "engine/core/Static.h"

namespace Kiln::Log {
namespace {

// Indexed by LogLevel, so the order must match the enumeration.
constexpr std::array kPrefixes{"error: ", "assertion: ", "warning: ", "", "exception: "};

struct State {
    Event<const LogEntry&> received;
    // Stored inverted, so that the initial all-zero bits mean traces are on for every level.
    std::bitset<kPrefixes.size()> untraced;
    bool console = true;
};
Static<State> s_State;

std::string Describe(const std::source_location& where) {
    const std::string_view path = where.file_name();
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    return fmt::format("{} ({}:{})", where.function_name(), path.substr(path.rfind('/') + 1), where.line());
}

}  // namespace

Event<const LogEntry&>& Received() {
    return s_State->received;
}

void Write(LogLevel level, std::string message, std::source_location where) {
    const LogEntry entry{level, std::move(message), IsTraceEnabled(level) ? Describe(where) : ""};
    if (s_State->console) {
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<std::size_t>(level)], entry.message.c_str());
    }
    s_State->received(entry);
}

void SetTraceEnabled(LogLevel level, bool enabled) {
    s_State->untraced[static_cast<std::size_t>(level)] = !enabled;
}

bool IsTraceEnabled(LogLevel level) {
    return !s_State->untraced[static_cast<std::size_t>(level)];
}

void SetConsoleEnabled(bool enabled) {
    s_State->console = enabled;
}

}  // namespace Kiln::Log
