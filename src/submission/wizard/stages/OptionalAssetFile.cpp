/*
 * Reads, writes and removes one named file in the submission folder, turning failures into log
 * entries so that callers get no error to handle. The path is built anew at each use from Folder()
 * and the file name, with no separator added between them. CreateFolder has to come before Write,
 * which logs an error and writes nothing if the folder is absent.
 */
#include "submission/wizard/stages/OptionalAssetFile.h"

#include "designfiles/store/ExportTrophyToFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Orivale::Submission {

namespace Store = Tarvanic::Orivale::IO::ExportTrophyToFile;

std::string OptionalAssetFile::Folder() {
    return Store::ConstructDirectoryPathSubmission();
}

void OptionalAssetFile::CreateFolder() {
    Store::ValidateOrCreateDirectory(Folder());
}

std::optional<std::vector<std::uint8_t>> OptionalAssetFile::Read() const {
    // Having no file is normal before anything has been saved, so it gives nullopt without a log
    // entry.
    if (!Kiln::Files::IsFile(Path())) return std::nullopt;
    auto bytes = Kiln::Files::Read(Path());
    if (bytes) return std::move(*bytes);
    Kiln::Log::Error("Unable to read {}: {}", Path(), bytes.Reason());
    return std::nullopt;
}

void OptionalAssetFile::Write(std::span<const std::uint8_t> bytes, std::string_view logPrefix) const {
    if (!Kiln::Files::IsFolder(Folder())) {
        Kiln::Log::Error("{}SubmissionDirectory does not exist.\n{}", logPrefix, Folder());
    } else if (const Kiln::Status written = Kiln::Files::Write(Path(), bytes); !written) {
        Kiln::Log::Error("Unable to write {}: {}", Path(), written.Reason());
    }
}

void OptionalAssetFile::Delete() const {
    if (const Kiln::Status removed = Kiln::Files::Remove(Path()); !removed) {
        Kiln::Log::Error("Unable to delete {}: {}", Path(), removed.Reason());
    }
}

}  // namespace Orivale::Submission
