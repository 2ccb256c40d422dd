#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TarvanicStudios::Core::IO {

enum class PathType { Unknown, File, Directory };

namespace PathUtils {

std::string ReplaceForwardWithBackSlash(std::string path);
std::string ReplaceBackWithForwardSlash(std::string path);
/// With the platform's own separator throughout, and with its alternative, "/".
std::string GetConsistentFilePath(std::string path);
std::string GetAltConsistentFilePath(std::string path);
/// At either kind of slash.
std::vector<std::string> SplitFilePath(std::string path);
std::string GetNameOfDirectory(std::string_view path);

/// Resolves a path that is relative to the data folder.
std::string GetAbsolutePath(std::string_view relativePath);
/// Writes "Assets" for the data folder.
std::string GetRelativeAssetPath(std::string path);

/// `Unknown`, and no answer, where nothing exists.
PathType GetPathType(std::string_view path);
std::optional<bool> IsPathToDirectory(std::string_view path);

}  // namespace PathUtils

namespace ValidationOfFilePaths {

/// Logs the device, its folders and how it treats a sample path.
void LogFilePathValidations();

}  // namespace ValidationOfFilePaths

}  // namespace TarvanicStudios::Core::IO
