#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvanic::Orivale::Gallery {

/// The files of one folder of the data folder, in the order in which the gallery shows them. An index outside the
/// listing gives an empty text and changes nothing.
class TrophyGalleryDirectory {
public:
    explicit TrophyGalleryDirectory(std::string directoryName);

    const std::string& GetDirectoryName() const { return m_Directoryname; }

    /// These return the number of files, which is 0 for a missing folder.
    int ReadProjectFolder() { return ReadDirectorySortByDate(); }
    /// Newest first.
    int ReadDirectorySortByDate();
    /// Descending.
    int ReadDirectorySortByFileName();

    std::string GetFullFilePathNameForIndex(int index) const { return Entry(index); }
    std::string GetFileNameWithoutExtension(int index) const { return Entry(index).stem(); }
    /// With its dot.
    std::string GetFileExtension(int index) const { return Entry(index).extension(); }

    void DuplicateTrophyFile(int index) const;
    void DeleteTrophyFile(int index) const;

private:
    int Count() const { return static_cast<int>(m_ProjectFileNames.size()); }
    std::filesystem::path Entry(int index) const;
    std::vector<std::filesystem::path> ListFiles() const;

    std::string m_Directoryname;
    std::filesystem::path m_TrophyGalleryPath;
    std::vector<std::filesystem::path> m_ProjectFileNames;
};

}  // namespace Tarvanic::Orivale::Gallery
