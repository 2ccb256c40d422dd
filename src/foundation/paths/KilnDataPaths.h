#pragma once

#include <string>
#include <string_view>

namespace TarvanicStudios::Core::KilnSupport {

enum class eDataPathProtocol { FILE_IO, URI_HTTP, URI_HTTPS, URI_FILE, URI_FILE_OMIT, URI_FILE_LOCALHOST, URI_FTP };

/// The data folder is the one that holds the program; the streaming assets are the files shipped with it.
enum class eDataPathTargets {
    PROJECT_PATH,
    DATA_PATH,
    STREAMING_ASSET_PATH,
    PERSISTENT_DATA_PATH,
    TEMPORARY_CACHE_PATH,
    CUSTOM_PATH
};

/// Paths under the application's standard folders, always joined with "/". A value outside its enumeration throws
/// `std::logic_error`.
namespace KilnDataPaths {

/// A custom target without a root gives the text "Error: CustomRootPath is empty" in place of a path.
std::string BuildPathDirectory(eDataPathProtocol protocolMethod, eDataPathTargets pathTarget,
                               bool appendFinalDirectorySeperator, std::string_view subDirectoryName = {},
                               std::string_view customRootPath = {});
std::string GetProtocolString(eDataPathProtocol protocol);
/// The folder around the data folder on macOS and Windows; elsewhere the data folder itself, with an error in the log.
std::string BuildGenericProjectPath();
std::string GetProjectPathWithSubFolder(std::string_view subFolder);

std::string SubsituteBackWithForwardSlash(std::string_view text);
/// These two throw `std::invalid_argument` for a path without a separator, or without an extension.
std::string ExtractDirectoryFromFullPath(std::string_view path);
std::string ExtractFileNameFromPath(std::string_view path);
/// Writes "Assets" for the data folder.
std::string GetRelativeAssetPath(std::string_view path);

std::string GetKilnDefaultPaths();
void LogKilnApplicationPaths();
void LogKilnDataPathExamples();

}  // namespace KilnDataPaths

}  // namespace TarvanicStudios::Core::KilnSupport
