// A stand-in competition server for trying the submission wizard by hand. See docs/competition-server.md.

#include <cstdio>
#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "support/StandInServer.h"

namespace {

namespace fs = std::filesystem;

// The limit is inclusive and counts bytes: a field of 80 is printed in full, one of 81 only as its
// size.
constexpr std::size_t kLongestShownField = 80;

void Print(const StandInServer::Request& request) {
    fmt::print("{} {}\n", request.method, request.target);
    for (const StandInServer::FormPart& part : request.form) {
        // A part with a file name is shown by size however short it is, so file contents never
        // reach the terminal.
        const bool isShort = part.fileName.empty() && part.content.size() <= kLongestShownField;
        fmt::print("  {:<18}{}\n", part.name, isShort ? part.content : fmt::format("({} bytes)", part.content.size()));
    }
    if (request.path == StandInServer::kSubmitPath) {
        fmt::print("  The check hash is {}.\n", request.HasValidCheckHash() ? "right" : "WRONG");
    }
    // Output to a pipe or file is buffered, so without the flush a request could stay unseen while
    // the server waits.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // Rejecting a leading dash makes an option such as --help print the usage instead of creating
    // a folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: competition_server DATA_DIR\nSets up DATA_DIR for the app, then serves it.\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // The server has to exist before the configuration is written, since it supplies the contents.
    const StandInServer server{0, Print};
    Kiln::Status status = Kiln::Files::CreateFolder(folder);
    if (status) status = Kiln::Files::WriteText(folder / "config.json", server.Configuration());
    if (!status) {
        fmt::print(stderr, "Unable to write the configuration: {}\n", status.Reason());
        return 1;
    }
    fmt::print("Listening on {}. Now run: scripts/run --data-dir {}\n", server.Address(), folder.string());
    std::fflush(stdout);
    // Blocks until a signal arrives. Returning would destroy the server, which lives in this
    // scope.
    pause();
}
