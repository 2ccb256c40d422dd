/*
 * Finds, starts and watches helper programs without waiting for them. `Start` spawns the program
 * with its input from /dev/null and its output either dropped or sent into a pipe. From then on
 * the owner calls `Poll` repeatedly, which collects the exit code and drains the pipe.
 */
#include "engine/platform/desktop/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace Kiln {

bool ChildProcess::IsInstalled(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders{path ? path : ""};
    // Without a PATH there are no folders to search, and the answer is false.
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path{folder} / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::unique_ptr<ChildProcess> ChildProcess::Start(std::vector<std::string> arguments, Output output) {
    int ends[2] = {-1, -1};
    // Non-blocking, so that `Poll` returns when the pipe is empty. Close-on-exec keeps both ends
    // out of other programs; the copy that `adddup2` makes as standard output stays open.
    if (output == Output::Capture && pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    FileDescriptor readEnd{ends[0]};
    const FileDescriptor writeEnd{ends[1]};

    std::vector<char*> pointers;
    // The pointers borrow from `arguments`, which must stay unchanged until the spawn.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (writeEnd) {
        posix_spawn_file_actions_adddup2(&actions, writeEnd.Number(), STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t id = 0;
    const int error = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::make_unique<ChildProcess>(id, std::move(readEnd)) : nullptr;
}

std::optional<int> ChildProcess::Poll() {
    // A child can be waited for only once, so its code is kept.
    if (m_ExitCode) return m_ExitCode;
    int status = 0;
    // Zero means that it still runs. A failed wait counts as an end with -1.
    if (const pid_t ended = waitpid(m_Id, &status, WNOHANG); ended != 0) {
        m_ExitCode = ended == m_Id && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Read after the wait, so that nothing written just before the end is missed.
    char buffer[1024];
    for (ssize_t count = 0; m_Pipe && (count = read(m_Pipe.Number(), buffer, sizeof buffer)) > 0;) {
        m_Output.append(buffer, static_cast<std::size_t>(count));
    }
    return m_ExitCode;
}

void ChildProcess::Terminate() {
    // An ended child has been reaped and its number may belong to another process, so the signal
    // goes out only while it still runs.
    if (!Poll()) kill(m_Id, SIGTERM);
}

}  // namespace Kiln
