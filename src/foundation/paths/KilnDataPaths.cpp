#include "foundation/paths/KilnDataPaths.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "foundation/paths/KilnSupport.h"
#include "foundation/paths/PathUtils.h"
#include "foundation/text/EnumNames.h"

namespace TarvanicStudios::Core::KilnSupport::KilnDataPaths {
namespace {

using enum eDataPathProtocol;
using enum eDataPathTargets;

std::string Root(eDataPathTargets target, std::string_view customRoot = {}) {
    switch (target) {
        case PROJECT_PATH: return BuildGenericProjectPath();
        case DATA_PATH: return Kiln::Paths::Program().generic_string();
        case STREAMING_ASSET_PATH: return Kiln::Paths::Assets().generic_string();
        case PERSISTENT_DATA_PATH: return Kiln::Paths::PersistentData().generic_string();
        case TEMPORARY_CACHE_PATH: return Kiln::Paths::TemporaryCache().generic_string();
        case CUSTOM_PATH: return SubsituteBackWithForwardSlash(customRoot);
    }
    throw std::logic_error("Not Implemented eDataPathTargets: " + EnumName(target));
}

}  // namespace

std::string BuildPathDirectory(eDataPathProtocol protocolMethod, eDataPathTargets pathTarget,
                               bool appendFinalDirectorySeperator, std::string_view subDirectoryName,
                               std::string_view customRootPath) {
    if (pathTarget == CUSTOM_PATH && customRootPath.empty()) return "Error: CustomRootPath is empty";
    std::string path = GetProtocolString(protocolMethod) + Root(pathTarget, customRootPath);
    if (!subDirectoryName.empty()) path.append("/").append(subDirectoryName);
    return appendFinalDirectorySeperator ? path + "/" : path;
}

std::string GetProtocolString(eDataPathProtocol protocol) {
    constexpr std::array kPrefixes{"", "http://", "https://", "file:///", "file://", "file://localhost/", "ftp://"};
    if (const auto index = static_cast<std::size_t>(protocol); index < kPrefixes.size()) return kPrefixes[index];
    throw std::logic_error("Not Implemented eDataPathProtocol: " + EnumName(protocol));
}

std::string BuildGenericProjectPath() {
    using namespace KilnPlatformHelpers;
    if (IsRunningOnMac() || IsRunningOnWin()) return ExtractDirectoryFromFullPath(Root(DATA_PATH));
    const Kiln::PlatformKind platform = Kiln::Device::Current().kind;
    const std::string problem = "BuildGenericProjectPath: Unsupported Platform: " + ToString(platform);
    if (!IsRunningOnMobile() && platform != Kiln::PlatformKind::LinuxPlayer) throw std::logic_error(problem);
    Kiln::Log::Error("{}", problem);
    return Root(DATA_PATH);
}

std::string GetProjectPathWithSubFolder(std::string_view subFolder) {
    return fmt::format("{}/{}/", BuildGenericProjectPath(), subFolder);
}

std::string SubsituteBackWithForwardSlash(std::string_view text) {
    return IO::PathUtils::ReplaceBackWithForwardSlash(std::string(text));
}

std::string ExtractDirectoryFromFullPath(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == path.npos) throw std::invalid_argument(fmt::format("\"{}\" has no folder", path));
    return SubsituteBackWithForwardSlash(path.substr(0, separator));
}

std::string ExtractFileNameFromPath(std::string_view path) {
    const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos) throw std::invalid_argument(fmt::format("\"{}\" has no extension", path));
    return std::string(name.substr(0, dot));
}

std::string GetRelativeAssetPath(std::string_view path) {
    return IO::PathUtils::GetRelativeAssetPath(SubsituteBackWithForwardSlash(path));
}

std::string GetKilnDefaultPaths() {
    return fmt::format("{:<24}{}\n{:<24}{}\n{:<24}{}\n{:<24}{}", "Data:", Root(DATA_PATH),
                       "Streaming assets:", Root(STREAMING_ASSET_PATH), "Persistent data:", Root(PERSISTENT_DATA_PATH),
                       "Temporary cache:", Root(TEMPORARY_CACHE_PATH));
}

void LogKilnApplicationPaths() {
    std::string report = "Kiln Application Paths";
    for (const auto target :
         {PROJECT_PATH, DATA_PATH, STREAMING_ASSET_PATH, PERSISTENT_DATA_PATH, TEMPORARY_CACHE_PATH}) {
        report += fmt::format("\n{}:\t\t{}", EnumName(target), Root(target));
    }
    Kiln::Log::Info("{}", report);
}

void LogKilnDataPathExamples() {
    constexpr const char* kRoot = R"(C:\Designs)";
    constexpr const char* kFile = R"(C:\Designs\Trophies\Cup.obz)";
    Kiln::Log::Info(
        "BuildPathDirectory: {}\nExtractDirectoryFromFullPath: {}\nExtractFileNameFromPath: {}\nGetRelativeAssetPath: "
        "{}",
        BuildPathDirectory(URI_FILE, CUSTOM_PATH, true, "Trophies", kRoot), ExtractDirectoryFromFullPath(kFile),
        ExtractFileNameFromPath(kFile), GetRelativeAssetPath(kFile));
}

}  // namespace TarvanicStudios::Core::KilnSupport::KilnDataPaths
