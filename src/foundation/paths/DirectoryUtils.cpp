#include "foundation/paths/DirectoryUtils.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/paths/PathUtils.h"
#include "foundation/text/EnumNames.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Core::IO::DirectoryUtils {
namespace {

namespace fs = std::filesystem;
using enum SearchPattern;

constexpr std::size_t kLongestMessage = 16000;

/// "*" stands for any run of characters and "?" for one. By custom "*.*" also takes names without a dot.
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    std::size_t n = 0, p = 0, afterStar = pattern.npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar != pattern.npos) {
            p = afterStar;
            n = ++resume;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == pattern.npos;
}

std::vector<fs::path> FilesIn(std::string_view folder, SearchOption depth) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (depth == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        if (entry->is_regular_file()) files.push_back(entry->path());
    }
    return files;
}

}  // namespace

SearchPattern GetSearchPatternEnumFromIndex(int index) {
    return std::array{Any, ImageImportable, ImageFormats, Xml, OBX, KilnPackage, Custom}.at(index);
}

std::string GetSearchPattern(SearchPattern pattern) {
    switch (pattern) {
        case Any: return "*.*";
        case ImageImportable: return "*.png|*.jpg|*.jpeg";
        case ImageFormats: return "*.png|*.jpg|*.jpeg|*.tiff|*.tif";
        case Xml: return "*.xml";
        case OBX: return "*.obz";
        case KilnPackage: return "*.kilnpackage";
        case Custom: throw std::logic_error("Not Implemented SearchPattern: Custom");
    }
    throw std::logic_error(fmt::format("Not Implemented SearchPattern: {}", static_cast<int>(pattern)));
}

bool IsValidPathToDirectory(std::string_view path) {
    return Kiln::Files::IsFolder(path);
}

bool IsValidPathInProject(std::string_view path) {
    const fs::path fromData = fs::path(path).lexically_normal().lexically_relative(Kiln::Paths::Program());
    return !fromData.empty() && *fromData.begin() != ".." && IsValidPathToDirectory(path);
}

bool IsDirectoryHeirarchyEmptyOfFiles(std::string_view sourcePath) {
    std::error_code error;
    const fs::directory_iterator first(sourcePath, error);
    if (error) Kiln::Log::Warning("IsDirectoryHeirarchyEmptyOfFiles {}", error.message());
    return first == fs::directory_iterator();
}

std::vector<std::string> GetFoldersInDirectory(std::string_view sourcePath) {
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourcePath)) {
        if (entry.is_directory()) folders.push_back(entry.path().string());
    }
    std::ranges::sort(folders, {}, Text::ToLower);
    return folders;
}

std::vector<std::string> GetFileListFromDirectory(std::string_view sourcePath, std::string_view multiSearchPattern,
                                                  SearchOption depth, bool sortResults, bool filenameOnly) {
    if (!IsValidPathToDirectory(sourcePath)) {
        Kiln::Log::Warning("SupportFileIO:GetFileListFromDirectory: Directory does not exist.\n{}", sourcePath);
        return {};
    }
    const std::vector<fs::path> files = FilesIn(sourcePath, depth);
    std::vector<std::string> list;
    for (const std::string_view pattern : Text::Split(multiSearchPattern, '|')) {
        for (const fs::path& file : files) {
            if (Matches(file.filename().string(), pattern))
                list.push_back((filenameOnly ? file.stem() : file).string());
        }
    }
    if (sortResults) std::ranges::sort(list, {}, Text::ToLower);
    return list;
}

std::vector<std::string> GetFileListFromTopDirectory(std::string_view sourcePath, std::string_view multiSearchPattern,
                                                     bool sortResults, bool filenameOnly) {
    return GetFileListFromDirectory(sourcePath, multiSearchPattern, SearchOption::TopDirectoryOnly, sortResults,
                                    filenameOnly);
}

std::vector<std::string> GetFileListFromAllDirectories(std::string_view sourcePath, std::string_view multiSearchPattern,
                                                       bool sortResults, bool filenameOnly) {
    return GetFileListFromDirectory(sourcePath, multiSearchPattern, SearchOption::AllDirectories, sortResults,
                                    filenameOnly);
}

std::string DumpDirectoryContents(std::string_view sourcePath, bool includeSubFolders) {
    if (!IsValidPathToDirectory(sourcePath)) {
        Kiln::Log::Warning("SupportFileIO:DumpDirectoryContents: Directory does not exist.\n{}", sourcePath);
        return "ERROR";
    }
    std::string dump = fmt::format("Path: {}\n", sourcePath);
    for (const std::string& file : GetFileListFromTopDirectory(sourcePath, "*", true, false))
        dump += fmt::format("   File: {}\n", file);
    if (!includeSubFolders) return dump;
    for (const std::string& folder : GetFoldersInDirectory(sourcePath)) {
        if (!fs::is_symlink(folder)) dump += DumpDirectoryContents(folder, true);  // a link may lead in a circle
    }
    return dump;
}

void PrintToConsole(std::string_view header, std::span<const std::string> list, bool truncate) {
    const bool traced = Kiln::Log::IsTraceEnabled(Kiln::LogLevel::Info);
    Kiln::Log::SetTraceEnabled(Kiln::LogLevel::Info, false);
    std::string message = fmt::format("{} Count: {}\n", header, list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        message += list[i] + '\n';
        if (message.size() <= kLongestMessage) continue;
        if (truncate) break;
        Kiln::Log::Info("{}", message);
        message = fmt::format("{} continued ... {}\n", header, i + 1);
    }
    Kiln::Log::Info("{}", message);
    Kiln::Log::SetTraceEnabled(Kiln::LogLevel::Info, traced);
}

void FileListTest(std::string_view sourcePath, std::string_view multiSearchPattern, SearchOption depth,
                  bool sortResults, bool filenameOnly) {
    PrintToConsole(
        fmt::format("GetFileListFromDirectory - '{}' SearchOption.{}{}{}\n{}", multiSearchPattern, EnumName(depth),
                    sortResults ? " - Sorted" : "", filenameOnly ? " - filename" : "", sourcePath),
        GetFileListFromDirectory(sourcePath, multiSearchPattern, depth, sortResults, filenameOnly), true);
}

void ValidateGetListFromDirectory() {
    const std::string folder = PathUtils::GetAbsolutePath("TarvanicStudios");
    for (const SearchOption depth : {SearchOption::TopDirectoryOnly, SearchOption::AllDirectories}) {
        for (const char* pattern : {"*.*", "*.meta"}) {
            FileListTest(folder, pattern, depth, true, false);
            FileListTest(folder + "/", pattern, depth, false, true);
        }
    }
    FileListTest("C:/Windows", "*.*", SearchOption::TopDirectoryOnly, true, true);
    Kiln::Log::Info("DumpDirectoryContents.TopDirectoryOnly\n{}", DumpDirectoryContents(folder, false));
    Kiln::Log::Info("DumpDirectoryContents.AllDirectories\n{}", DumpDirectoryContents(folder, true));
}

void ValidateRelativeToAbsolutePathExamples() {
    std::string report = "Get Absolute Path Examples:\n";
    for (const char* sample : {"Designs", "./Designs/Cup.obz", "../Designs", "Designs/../../Exports/"}) {
        report += fmt::format("[{}]\tResult: '{}'\n", sample, PathUtils::GetAbsolutePath(sample));
    }
    Kiln::Log::Info("{}", report);
}

}  // namespace TarvanicStudios::Core::IO::DirectoryUtils
