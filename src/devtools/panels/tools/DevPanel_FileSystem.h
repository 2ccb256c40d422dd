#pragma once

#include <optional>
#include <vector>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/upload/UploadAccount.h"
#include "devtools/upload/Uploader.h"
#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"
#include "foundation/paths/KilnDataPaths.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Browses the application's folders, and opens, uploads and deletes their files.
class DevPanel_FileSystem : public DevPanel_PanelBase {
public:
    DevPanel_FileSystem() : DevPanel_PanelBase("FileSystem") {}

    void SetNewRootDirectory();
    void MoveUpDirectoryLevel();
    /// These two take an index into the listing, and act only while deletes are allowed.
    void DeleteFolder(std::size_t i);
    void DeleteFile(std::size_t i);
    /// Opens a design as a copy, after saving the one that is open.
    void ImportTrophyFile(const std::string& fullFilenamePath) const;
    void UploadFile(const std::string& fullFilenamePath);

    const std::string& CurrentPath() const { return m_CurrentPath; }

    Networking::UploadAccount m_Account;
    /// Icons of the icon font.
    std::string m_DirectoryImage = "folder";
    std::string m_FileImage = "insert_drive_file";
    /// Positions in `eDataPathTargets`, `eDataPathProtocol` and `SearchPattern`.
    int m_PathTargetIndex = 0;
    int m_PathProtocolIndex = 0;
    int m_SearchPatternIndex = 0;
    std::string m_CustomPath;
    std::string m_CustomSearch;
    bool m_AllowDeletes = false;
    bool m_CloseOnImport = true;

private:
    struct Folder {
        std::string path;
        bool isEmpty;
    };

    void OnShow() override;
    void OnHide() override { EndUpload(); }
    float GUI_PreContent() override;
    void GUI_Content() override;

    Core::KilnSupport::eDataPathTargets Target() const {
        return static_cast<Core::KilnSupport::eDataPathTargets>(m_PathTargetIndex);
    }
    bool CanMoveUp() const;
    void PopulateDirectoryData();
    void DrawSearchPattern();
    void Delete(const std::string& path);
    void EndUpload();

    std::optional<IMGUIWidgets_DropDownMenu> m_DDMPathTarget;
    std::optional<IMGUIWidgets_DropDownMenu> m_DDMPathProtocol;
    std::optional<IMGUIWidgets_DropDownMenu> m_DDMSearchPattern;
    bool m_CustomPathEditToggle = false;
    bool m_CustomSearchEditToggle = false;
    std::string m_ActiveSearchPattern;
    std::string m_RootPath;
    std::string m_CurrentPath;
    std::vector<Folder> m_CurrentDirectories;
    std::vector<std::string> m_CurrentFiles;
    Kiln::Ref<Networking::UploaderFile> m_UploaderFile;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
