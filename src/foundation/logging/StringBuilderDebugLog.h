#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TarvanicStudios::Core {

/// Collects indented lines, and logs them in as many messages as it takes to keep each within a limit.
class StringBuilderDebugLog {
public:
    explicit StringBuilderDebugLog(bool enableLogging, std::size_t breakCharCount = 14000)
        : ExternalEnableLogging(enableLogging), stringBreakCharLimit(breakCharCount) {}

    void AppendLine();
    void AppendLine(std::string_view value);
    template <class... Args>
    void AppendFormat(fmt::format_string<Args...> format, Args&&... args) {
        AppendLine(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Starts a new message here.
    void InsertHardBreak() { stringBreakIndices.push_back(output.size()); }
    /// Starts a new message here if that many more characters would not fit into this one.
    void InsertSoftBreak(std::size_t breakBufferLength) { CheckForStringBreak(breakBufferLength); }
    void CheckForStringBreak(std::size_t predictedCharacterLength);

    void IndentIncrement(int level = 1);
    void IndentDecrement(int level = 1) { IndentIncrement(-level); }
    /// `size` is the number of blanks a level from now on.
    void IndentReset(int size = kIndentSize);

    void Clear();
    const std::string& ToString() const { return output; }
    void LogToConsole(bool disableStackTraceLog, bool clearOnLog, Kiln::LogLevel logType = Kiln::LogLevel::Info);
    void LogStatement(std::size_t previousIndex, std::size_t length, Kiln::LogLevel logType) const;

    /// Logs 8192 numbered lines, to show that none is lost.
    static void ValidateOutput();

    /// For the owner's use.
    bool ExternalEnableLogging;
    /// Put before every line that has text.
    std::string Indent;

private:
    static constexpr int kIndentSize = 4;

    std::string output;
    std::vector<std::size_t> stringBreakIndices;
    std::size_t stringBreakCharLimit;
    int indentLevel = 0;
    int indentSize = kIndentSize;
};

}  // namespace TarvanicStudios::Core
