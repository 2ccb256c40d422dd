#include "foundation/paths/PathUtils.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/paths/KilnDataPaths.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Core::IO {

namespace fs = std::filesystem;

namespace PathUtils {

std::string ReplaceForwardWithBackSlash(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::string ReplaceBackWithForwardSlash(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string GetConsistentFilePath(std::string path) {
    return fs::path(std::move(path)).make_preferred().string();
}

std::string GetAltConsistentFilePath(std::string path) {
    return fs::path(std::move(path)).generic_string();
}

std::vector<std::string> SplitFilePath(std::string path) {
    path = ReplaceBackWithForwardSlash(std::move(path));
    const auto pieces = Text::Split(path, '/');
    return {pieces.begin(), pieces.end()};
}

std::string GetNameOfDirectory(std::string_view path) {
    return (fs::path(path) / "").parent_path().filename().string();
}

std::string GetAbsolutePath(std::string_view relativePath) {
    return (Kiln::Paths::Program() / relativePath).lexically_normal().string();
}

std::string GetRelativeAssetPath(std::string path) {
    constexpr std::string_view kAssets = "Assets";
    const std::string data = Kiln::Paths::Program().generic_string();
    for (std::size_t at = 0; (at = path.find(data, at)) != path.npos; at += kAssets.size())
        path.replace(at, data.size(), kAssets);
    return path;
}

PathType GetPathType(std::string_view path) {
    if (Kiln::Files::IsFolder(path)) return PathType::Directory;
    return Kiln::Files::IsFile(path) ? PathType::File : PathType::Unknown;
}

std::optional<bool> IsPathToDirectory(std::string_view path) {
    const PathType type = GetPathType(path);
    return type == PathType::Unknown ? std::nullopt : std::optional(type == PathType::Directory);
}

}  // namespace PathUtils

void ValidationOfFilePaths::LogFilePathValidations() {
    const Kiln::Device& device = Kiln::Device::Current();
    std::vector sections{
        fmt::format("Platform: {}\nDate: {:%Y-%m-%d}\nSystem: {}\nModel: {}\nType: {}\nName: {}", ToString(device.kind),
                    fmt::gmtime(std::time(nullptr)), device.operatingSystem, device.model,
                    device.IsMobile() ? "Handheld" : "Desktop", device.name),
        fmt::format("Separator: {}\nAlternative separator: /", static_cast<char>(fs::path::preferred_separator)),
        KilnSupport::KilnDataPaths::GetKilnDefaultPaths(),
    };
    for (const char* sample : {"../Designs/Cup.obz", R"(..\Designs\Cup.obz)"}) {
        sections.push_back(fmt::format("Sample: {}\nCombined: {}\nNormalised: {}\nSplit: {}", sample,
                                       (Kiln::Paths::Program() / sample).string(), PathUtils::GetAbsolutePath(sample),
                                       fmt::join(PathUtils::SplitFilePath(sample), " | ")));
    }
    Kiln::Log::Info("{}", fmt::join(sections, "\n" + std::string(40, '-') + "\n"));
}

}  // namespace TarvanicStudios::Core::IO
