#pragma once

#include <filesystem>
#include <string_view>

/// The program's standard folders: absolute, without a final separator.
namespace Kiln::Paths {

/// The folder that holds the running program.
const std::filesystem::path& Program();

/// The read-only files that ship with the program, found from any working directory.
const std::filesystem::path& Assets();

/// A shipped file, such as `Asset("shaders/lit.vert")`.
std::filesystem::path Asset(std::string_view relativePath);

/// Where designs and preferences are kept between runs.
const std::filesystem::path& PersistentData();

/// Scratch space that may be emptied between runs.
const std::filesystem::path& TemporaryCache();

}  // namespace Kiln::Paths
