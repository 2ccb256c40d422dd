#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/desktop/FileDescriptor.h"

namespace Kiln {

/// A helper program, started from an argument list and never through a shell, and watched without blocking. It lives
/// on when this object goes.
class ChildProcess {
public:
    enum class Output { Discard, Capture };

    static bool IsInstalled(std::string_view program);

    /// The first argument names the program. Null when it cannot be started.
    static std::unique_ptr<ChildProcess> Start(std::vector<std::string> arguments, Output output);

    ChildProcess(pid_t id, FileDescriptor output) : m_Id(id), m_Pipe(std::move(output)) {}

    /// The exit code once the program has ended; -1 when a signal ended it.
    std::optional<int> Poll();
    void Terminate();

    const std::string& CapturedOutput() const { return m_Output; }

private:
    pid_t m_Id;
    FileDescriptor m_Pipe;
    std::string m_Output;
    std::optional<int> m_ExitCode;
};

}  // namespace Kiln
