#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Status.h"

namespace Tarvanic::Orivale::IO {

struct XMLInfo;

/// Where design files live in the data folder, and the operations on them. Folder paths end with a separator, and a
/// folder is created by the first write into it. Every write is atomic, and every failure is logged.
namespace ExportTrophyToFile {

inline constexpr const char* kMyTrophiesFolder = "MyTrophies";
inline constexpr const char* kExampleTrophiesFolder = "ExampleTrophies";
inline constexpr const char* kShortlistFolder = "Shortlist";
inline constexpr const char* kDesignExtension = ".obz";
inline constexpr const char* kXMLExtension = ".xml";

/// The base name of a new design: a time stamp and a GUID.
std::string ConstructUniqueTrophyFileName();
/// `fileType` includes its dot.
std::string ConstructFullFilePathName(std::string_view directoryName, std::string_view fileName,
                                      std::string_view fileType);

std::string ConstructFilePathMyTrophies();
std::string ConstructFilePathExampleTrophies();
std::string ConstructFilePathShortlist();
std::string ConstructDirectoryPathSubmission();
std::string ConstructOBJFilePath();

/// Whether the folder exists afterwards.
bool ValidateOrCreateDirectory(const std::string& directoryPath);
/// Writes any file, creating its folder first.
Kiln::Status WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
Kiln::Status WriteFile(const std::string& path, std::string_view text);

/// These three take the name of one of the user's designs, with its rotating index and without extension.
Kiln::Status ExportTrophyToBinaryFile(std::string_view fileName, std::span<const std::uint8_t> designBytes);
bool TrophyFileExists(std::string_view fileName);
bool DeleteTrophyFile(std::string_view fileName);

/// Writes `<xmlInfo.filename>_v16.xml` among the examples. `fileName` is only logged.
Kiln::Status ExportTrophyToXMLFile(std::string_view fileName, std::span<const std::uint8_t> designBytes,
                                   const XMLInfo& xmlInfo);
/// The XML design document, with the personal elements redacted.
std::string ConstructCleanXMLFile(const XMLInfo& xmlInfo, std::string_view base64);
Kiln::Status ExportXMLStringToExamples(std::string_view document, std::string_view name, const std::string& folder);

/// Whether a file was deleted.
bool DeleteTrophyFilePath(const std::string& path);
/// Copies a design into its own folder under a new name. Returns whether a copy was made.
bool DuplicateTrophyFilePath(const std::string& path);
/// The names, without extension, of all files directly in the folder.
std::vector<std::string> GetExistingExampleFiles(const std::string& folder);
void DeleteAllXMLExamples();
void DeletePersistantFile(const std::string& path);

}  // namespace ExportTrophyToFile
}  // namespace Tarvanic::Orivale::IO
