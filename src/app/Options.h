#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Device.h"
#include "engine/platform/Status.h"

namespace Orivale::App {

/// What the command line asks for.
struct Options {
    enum class Action { Run, ShowHelp, ShowVersion };

    static Kiln::Result<Options> Parse(std::span<const std::string_view> arguments);
    static std::string_view Help();

    Action action = Action::Run;
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    Kiln::Vector2Int size{1280, 800};
    Kiln::Device device = Kiln::Device::Desktop();
};

}  // namespace Orivale::App
