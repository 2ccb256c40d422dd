/*
 * Lists the files of one folder, keeps their paths in display order and turns an index into a
 * path. The listing is a snapshot: duplicating and deleting pass the path on but leave the list as
 * it was, so the folder must be read again before the indexes match it.
 */
#include "designfiles/gallery/TrophyGalleryDirectory.h"

#include <algorithm>
#include <functional>

#include "designfiles/store/ExportTrophyToFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Tarvanic::Orivale::Gallery {

namespace fs = std::filesystem;

TrophyGalleryDirectory::TrophyGalleryDirectory(std::string directoryName)
    : m_Directoryname(std::move(directoryName)), m_TrophyGalleryPath(Kiln::Paths::PersistentData() / m_Directoryname) {}

int TrophyGalleryDirectory::ReadDirectorySortByDate() {
    using DatedFile = std::pair<std::chrono::system_clock::time_point, fs::path>;
    std::vector<DatedFile> files;
    for (const fs::path& file : ListFiles()) files.emplace_back(Kiln::Files::Date(file), file);
    // Dates are read once, before sorting, and files of equal date keep the order in which the
    // folder gave them.
    std::ranges::stable_sort(files, std::greater{}, &DatedFile::first);

    m_ProjectFileNames.clear();
    for (DatedFile& file : files) m_ProjectFileNames.push_back(std::move(file.second));
    return Count();
}

int TrophyGalleryDirectory::ReadDirectorySortByFileName() {
    m_ProjectFileNames = ListFiles();
    std::ranges::sort(m_ProjectFileNames, std::greater{});
    return Count();
}

void TrophyGalleryDirectory::DuplicateTrophyFile(int index) const {
    if (const fs::path file = Entry(index); !file.empty()) IO::ExportTrophyToFile::DuplicateTrophyFilePath(file);
}

void TrophyGalleryDirectory::DeleteTrophyFile(int index) const {
    if (const fs::path file = Entry(index); !file.empty()) IO::ExportTrophyToFile::DeleteTrophyFilePath(file);
}

fs::path TrophyGalleryDirectory::Entry(int index) const {
    // With three files, 0 to 2 are valid, while -1 and 3 give an empty path.
    return index >= 0 && index < Count() ? m_ProjectFileNames[static_cast<std::size_t>(index)] : fs::path{};
}

std::vector<fs::path> TrophyGalleryDirectory::ListFiles() const {
    std::vector<fs::path> files;
    std::error_code error;
    // The error code replaces exceptions: a folder that cannot be opened gives an empty list, and
    // a failure on the way ends the loop with the files found so far.
    for (fs::directory_iterator entry{m_TrophyGalleryPath, error}, end; entry != end; entry.increment(error)) {
        if (Kiln::Files::IsFile(*entry)) files.push_back(*entry);
    }
    return files;
}

}  // namespace Tarvanic::Orivale::Gallery
