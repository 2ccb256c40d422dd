/*
 * Gathers text in one string and notes the offsets where a new message begins. Each append first
 * checks whether its line still fits, and LogToConsole later cuts the string at those offsets.
 */
#include "foundation/logging/StringBuilderDebugLog.h"

#include <algorithm>

namespace TarvanicStudios::Core {
namespace {

constexpr std::size_t kLongestLineEnd = 2;

}  // namespace

void StringBuilderDebugLog::AppendLine() {
    CheckForStringBreak(kLongestLineEnd);
    output += '\n';
}

void StringBuilderDebugLog::AppendLine(std::string_view value) {
    CheckForStringBreak(Indent.size() + value.size() + kLongestLineEnd);
    output.append(Indent).append(value) += '\n';
}

void StringBuilderDebugLog::CheckForStringBreak(std::size_t predictedCharacterLength) {
    const std::size_t previousBreakIndex = stringBreakIndices.empty() ? 0 : stringBreakIndices.back();
    // With a limit of 100, a break at 40 and 120 characters in all, a line counted as 20 makes 120
    // + 20 - 40 = 100 and starts a new message. Lines are never cut.
    if (output.size() + predictedCharacterLength - previousBreakIndex >= stringBreakCharLimit) InsertHardBreak();
}

void StringBuilderDebugLog::IndentIncrement(int level) {
    // Stops at 0, so after three decrements from level 1 a single increment indents again.
    indentLevel = std::max(indentLevel + level, 0);
    Indent.assign(std::max(indentLevel * indentSize, 0), ' ');
}

void StringBuilderDebugLog::IndentReset(int size) {
    indentLevel = 0;
    indentSize = size;
    Indent.clear();
}

void StringBuilderDebugLog::Clear() {
    output.clear();
    // Old offsets would lie past the end of the emptied string, where substr throws.
    stringBreakIndices.clear();
    IndentReset();
}

void StringBuilderDebugLog::LogToConsole(bool disableStackTraceLog, bool clearOnLog, Kiln::LogLevel logType) {
    const bool traced = Kiln::Log::IsTraceEnabled(logType);
    Kiln::Log::SetTraceEnabled(logType, traced && !disableStackTraceLog);

    std::size_t start = 0;
    for (const std::size_t end : stringBreakIndices) {
        LogStatement(start, end - start, logType);
        start = end;
    }
    if (output.size() > start + 1) LogStatement(start, output.size() - start - 1, logType);  // without its line end

    // The trace setting belongs to the engine, so it is put back once the last message is out.
    Kiln::Log::SetTraceEnabled(logType, traced);
    if (clearOnLog) Clear();
}

void StringBuilderDebugLog::LogStatement(std::size_t previousIndex, std::size_t length, Kiln::LogLevel logType) const {
    using enum Kiln::LogLevel;
    Kiln::Log::Write(logType == Error || logType == Warning ? logType : Info, output.substr(previousIndex, length));
}

void StringBuilderDebugLog::ValidateOutput() {
    StringBuilderDebugLog log{true};
    // Each line takes 6 characters, so the default limit gives three messages of 2333 lines, 13998
    // characters each, and one of 1193 lines.
    for (int line = 0; line < 8192; ++line) log.AppendFormat("{:04}+", line);
    log.LogToConsole(true, true);
}

}  // namespace TarvanicStudios::Core
