#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Listings and tests of folders. A pattern text is one or more wildcard patterns joined by "|".
namespace TarvanicStudios::Core::IO::DirectoryUtils {

enum class SearchPattern {
    Any = 1,
    ImageImportable = 10,
    ImageFormats = 11,
    Xml = 20,
    OBX = 50,
    KilnPackage = 100,
    Custom = 1000
};
enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// By its place in the enumeration, from 0 to 6.
SearchPattern GetSearchPatternEnumFromIndex(int index);
/// Throws `std::logic_error` for `Custom`, whose text is the caller's.
std::string GetSearchPattern(SearchPattern pattern);

bool IsValidPathToDirectory(std::string_view path);
/// Whether it is the data folder or a folder inside it.
bool IsValidPathInProject(std::string_view path);
/// An empty sub-folder counts as content. A folder that cannot be read counts as empty, with a warning.
bool IsDirectoryHeirarchyEmptyOfFiles(std::string_view sourcePath);
/// Full paths, sorted.
std::vector<std::string> GetFoldersInDirectory(std::string_view sourcePath);

/// Full paths, or names without extension, once for each pattern that they match. A missing folder gives a warning
/// and no files; one that cannot be read throws.
std::vector<std::string> GetFileListFromDirectory(std::string_view sourcePath, std::string_view multiSearchPattern,
                                                  SearchOption depth, bool sortResults, bool filenameOnly);
std::vector<std::string> GetFileListFromTopDirectory(std::string_view sourcePath, std::string_view multiSearchPattern,
                                                     bool sortResults, bool filenameOnly);
std::vector<std::string> GetFileListFromAllDirectories(std::string_view sourcePath, std::string_view multiSearchPattern,
                                                       bool sortResults, bool filenameOnly);
std::string DumpDirectoryContents(std::string_view sourcePath, bool includeSubFolders);

// Diagnostics, which go to the log.

/// A long list is logged in several messages, or cut short with `truncate`.
void PrintToConsole(std::string_view header, std::span<const std::string> list, bool truncate);
void FileListTest(std::string_view sourcePath, std::string_view multiSearchPattern, SearchOption depth,
                  bool sortResults, bool filenameOnly);
void ValidateGetListFromDirectory();
void ValidateRelativeToAbsolutePathExamples();

}  // namespace TarvanicStudios::Core::IO::DirectoryUtils
