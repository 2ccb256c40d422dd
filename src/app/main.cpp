/*
 * Parses the command line and then prints the help, prints the version or runs the application. A
 * run prepares the platform and the data folder first, then registers the scenes and loads the
 * first one before it enters the main loop. Failures end in one message on the error stream and
 * exit code 1.
 */
#include <cstdio>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "app/Options.h"
#include "app/Scenes.h"
#include "engine/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/scene/Scene.h"

namespace {

using Orivale::App::Options;

int Fail(std::string_view reason) {
    fmt::print(stderr, "orivale: {}\n", reason);
    return 1;
}

int Run(const Options& options) {
    using Kiln::DesktopPlatform;
    const auto dataFolder =
        options.dataFolder.empty() ? DesktopPlatform::DefaultDataFolder("orivale") : options.dataFolder;
    // Declared before the application, so it is destroyed after it and outlasts everything the
    // application does.
    DesktopPlatform platform{options.device, dataFolder, DesktopPlatform::DefaultCacheFolder("orivale")};
    if (const Kiln::Status made = Kiln::Files::CreateFolder(dataFolder); !made) {
        return Fail(fmt::format("cannot use the data folder {}: {}", dataFolder.string(), made.Reason()));
    }

    Kiln::Application application{{.title = "Orivale", .size = options.size}};
    Orivale::App::RegisterScenes();
    Kiln::Scenes::Load(Orivale::App::kFirstScene);
    application.Run();
    return 0;
}

}  // namespace

// The try block covers the whole body. By the time the handler reports an exception, the
// application and the platform have already been destroyed.
int main(int argc, char** argv) try {
    const auto options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!options) return Fail(options.Reason());
    switch (options->action) {
        case Options::Action::ShowHelp: fmt::print("{}", Options::Help()); return 0;
        case Options::Action::ShowVersion: fmt::print("Orivale {}\n", ORIVALE_VERSION); return 0;
        case Options::Action::Run: return Run(*options);
    }
} catch (const std::exception& error) {
    return Fail(error.what());
}
