/*
 * Builds the paths of design, example and export files under the persistent data folder, and
 * writes, copies, lists and deletes those files. Both kinds of content, design bytes and XML text,
 * end up in the byte version of WriteFile, which creates the folder before it writes. Results of
 * writing, copying and removing pass through one helper that logs a failure and returns the status
 * unchanged. Nothing is cached: each call works on the disk as it is.
 */
#include "designfiles/store/ExportTrophyToFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/bytes/Base64.h"
#include "foundation/paths/DirectoryUtils.h"
#include "foundation/text/XMLInfo.h"
#include "foundation/time/UniversalDateTime.h"

namespace Tarvanic::Orivale::IO::ExportTrophyToFile {
namespace {

namespace fs = std::filesystem;
namespace DirectoryUtils = TarvanicStudios::Core::IO::DirectoryUtils;

std::string Folder(std::string_view name) {
    // Joining an empty last part adds the closing separator. Callers append file names directly,
    // so without it "MyTrophies" and "a.obz" would run together as "MyTrophiesa.obz".
    return (Kiln::Paths::PersistentData() / name / "").string();
}

std::string DesignPath(std::string_view fileName) {
    return ConstructFullFilePathName(kMyTrophiesFolder, fileName, kDesignExtension);
}

// Returns the status it was given, so a call can be wrapped in place without losing its result.
Kiln::Status Logged(Kiln::Status status, const std::string& path) {
    if (!status) Kiln::Log::Error("ExportTrophyToFile: {}\n{}", path, status.Reason());
    return status;
}

}  // namespace

std::string ConstructUniqueTrophyFileName() {
    return TarvanicStudios::Core::Formatting::UniversalDateTime::GenerateUniqueFilename_DateGuid();
}

std::string ConstructFullFilePathName(std::string_view directoryName, std::string_view fileName,
                                      std::string_view fileType) {
    return Folder(directoryName).append(fileName).append(fileType);
}

std::string ConstructFilePathMyTrophies() {
    return Folder(kMyTrophiesFolder);
}

std::string ConstructFilePathExampleTrophies() {
    return Folder(kExampleTrophiesFolder);
}

std::string ConstructFilePathShortlist() {
    return Folder(kShortlistFolder);
}

std::string ConstructDirectoryPathSubmission() {
    return Folder("Submission");
}

std::string ConstructOBJFilePath() {
    return Folder("ExportedOBJ");
}

bool ValidateOrCreateDirectory(const std::string& directoryPath) {
    return static_cast<bool>(Logged(Kiln::Files::CreateFolder(directoryPath), directoryPath));
}

Kiln::Status WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const Kiln::Status folder = Kiln::Files::CreateFolder(fs::path(path).parent_path());
    // If the folder can't be created, the write is not tried and the folder's status is returned.
    // Either way there is one log entry, under the file's path.
    return Logged(folder ? Kiln::Files::Write(path, bytes) : folder, path);
}

// Writes the characters as they are, with no terminator and no change of encoding.
Kiln::Status WriteFile(const std::string& path, std::string_view text) {
    return WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Kiln::Status ExportTrophyToBinaryFile(std::string_view fileName, std::span<const std::uint8_t> designBytes) {
    return WriteFile(DesignPath(fileName), designBytes);
}

bool TrophyFileExists(std::string_view fileName) {
    return Kiln::Files::IsFile(DesignPath(fileName));
}

bool DeleteTrophyFile(std::string_view fileName) {
    return DeleteTrophyFilePath(DesignPath(fileName));
}

Kiln::Status ExportTrophyToXMLFile(std::string_view fileName, std::span<const std::uint8_t> designBytes,
                                   const XMLInfo& xmlInfo) {
    const std::string folder = ConstructFilePathExampleTrophies();
    Kiln::Log::Info("SaveTrophyToFile: {}{}", folder, fileName);
    return ExportXMLStringToExamples(ConstructCleanXMLFile(xmlInfo, TarvanicStudios::Core::Base64::Encode(designBytes)),
                                     xmlInfo.filename + "_v16", folder);
}

// Argument {1} fills four elements, so name, email, phone and info all get the same placeholder.
// Only the ID, the design and the submission date come from the caller.
std::string ConstructCleanXMLFile(const XMLInfo& xmlInfo, std::string_view base64) {
    return fmt::format(
        "<?xml version=\"1.0\"?><root><id>{0}</id><name>{1}</name><email>{1}</email><phone>{1}</phone><info>{1}</info>"
        "<design>{2}</design><date_submit>{3}</date_submit></root>",
        xmlInfo.databaseID, "Redacted", base64, xmlInfo.date_submit);
}

// Joins the parts without adding a separator, so `folder` must already end with one, as the paths
// built here do.
Kiln::Status ExportXMLStringToExamples(std::string_view document, std::string_view name, const std::string& folder) {
    return WriteFile(fmt::format("{}{}{}", folder, name, kXMLExtension), document);
}

bool DeleteTrophyFilePath(const std::string& path) {
    // The check comes first so that a file that isn't there gives a plain false, with no error in
    // the log.
    return Kiln::Files::IsFile(path) && Logged(Kiln::Files::Remove(path), path);
}

bool DuplicateTrophyFilePath(const std::string& path) {
    const fs::path source = path;
    // The copy gets a fresh base name and starts again at index 0, whatever index the source had:
    // "x_3.obz" becomes a new unique name followed by "_0.obz".
    const fs::path copy = source.parent_path() / (ConstructUniqueTrophyFileName() + "_0" + source.extension().string());
    return Kiln::Files::IsFile(source) && Logged(Kiln::Files::Copy(source, copy), path);
}

std::vector<std::string> GetExistingExampleFiles(const std::string& folder) {
    // Listing can still throw after the folder check, for instance when the folder vanishes in
    // between. Callers then get an empty list, the same as for a missing or empty folder, and so
    // can't tell these cases apart.
    try {
        if (Kiln::Files::IsFolder(folder)) return DirectoryUtils::GetFileListFromTopDirectory(folder, "*", false, true);
    } catch (const fs::filesystem_error&) {
        Kiln::Log::Warning("GetExistingExampleFiles: GetFiles Failed: {}", folder);
    }
    return {};
}

void DeleteAllXMLExamples() {
    for (const std::string& folder : {ConstructFilePathExampleTrophies(), ConstructFilePathShortlist()}) {
        // Unlike GetExistingExampleFiles, this listing must yield full paths, because each entry
        // is deleted as it stands. The user's own designs lie in another folder and are not
        // touched.
        for (const std::string& file : DirectoryUtils::GetFileListFromTopDirectory(folder, "*.xml", false, false))
            DeletePersistantFile(file);
    }
}

// Drops the result: a missing file is ignored, and a failed removal has already been logged.
void DeletePersistantFile(const std::string& path) {
    DeleteTrophyFilePath(path);
}

}  // namespace Tarvanic::Orivale::IO::ExportTrophyToFile
