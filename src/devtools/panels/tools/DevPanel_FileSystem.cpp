/*
 * Browses folders below a root built from the chosen target and protocol, and imports, uploads or
 * deletes the files listed. SetNewRootDirectory sets the root and the current folder together,
 * navigation then changes the current folder, and PopulateDirectoryData rereads the listing after
 * each such change. GUI_PreContent draws the choices and paths, GUI_Content the rows. A row's
 * click is kept as an action until drawing ends, because rereading replaces the lists being drawn.
 * An upload hides the panel's GUI until EndUpload.
 */
#include "devtools/panels/tools/DevPanel_FileSystem.h"

#include "devtools/panels/DevPanelSystemManager.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "editor/project/TrophyProject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "foundation/paths/DirectoryUtils.h"
#include "foundation/text/EnumNames.h"
#include "settings/Configuration.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using namespace IMGUIWidgets;
using namespace Core::KilnSupport;
namespace DirectoryUtils = Core::IO::DirectoryUtils;

constexpr int kMostCharacters = 240;
constexpr int kAllLines = 16;
/// The first that a file's name contains decides; a file with none of them is not offered for upload.
constexpr std::pair<std::string_view, const char*> kMimeTypes[] = {
    {".obz", "application/octet-stream"}, {".txt", "text/plain"}, {".xml", "text/xml"}};

// The match may lie anywhere in the name and the table's order decides: "notes.xml.txt" and
// "notes.txt.xml" are both text/plain, because ".txt" is tried before ".xml". Returns null for no
// match.
const char* MimeTypeOf(std::string_view name) {
    for (const auto& [extension, type] : kMimeTypes) {
        if (name.find(extension) != name.npos) return type;
    }
    return nullptr;
}

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// The shortest parents, such as "/" and "C:", are not climbed to from a root.
bool HasParent(const std::string& path) {
    // The last slash must be beyond index 2. In "/home/me" it is at 5, which passes; in "C:/Users"
    // it is at 2 and in "/data" at 0, which do not.
    return path.rfind('/') != std::string::npos && path.rfind('/') > 2;
}

// The menus report positions that are cast back to the enumeration, so the names have to come in
// the order of its values, counted from zero.
template <class Enum>
DropDownList::Elements NamesOf() {
    return {Core::EnumNames<Enum>().begin(), Core::EnumNames<Enum>().end()};
}

// The scope restores the pen's enabled state on return, so a disabled button does not affect the
// rest of its row.
bool RowButton(const char* caption, bool isEnabled = true) {
    const Gui::Scoped enabled{Gui::CurrentPen().enabled, isEnabled};
    return Gui::Button(caption, Gui::Width(5 * FontHeight()));
}

}  // namespace

void DevPanel_FileSystem::OnShow() {
    m_DDMPathTarget.emplace("PathTarget", NamesOf<eDataPathTargets>(), m_PathTargetIndex, kAllLines);
    m_DDMPathProtocol.emplace("PathProtocol", NamesOf<eDataPathProtocol>(), m_PathProtocolIndex, kAllLines);
    m_DDMSearchPattern.emplace(
        "FileTypes",
        DropDownList::Elements{"Any", "ImageImportable", "ImageFormats", "Xml", "OBX", "KilnPackage", "Custom"},
        m_SearchPatternIndex, kAllLines);
    // The first show has no folder yet and builds the root. Later ones stay in the folder last
    // visited and only reread it, since its content may have changed.
    if (m_CurrentPath.empty()) {
        SetNewRootDirectory();
    } else {
        PopulateDirectoryData();
    }
}

void DevPanel_FileSystem::SetNewRootDirectory() {
    Kiln::Log::Info("DevPanel_FileSystem: SetNewRootDirectory: {}", m_PathTargetIndex);
    // Root and current folder start out equal. MoveUpDirectoryLevel and the path display rely on
    // the current path being the root plus whatever was entered below it.
    m_CurrentPath = m_RootPath = KilnDataPaths::BuildPathDirectory(static_cast<eDataPathProtocol>(m_PathProtocolIndex),
                                                                   Target(), false, {}, m_CustomPath);
    PopulateDirectoryData();
}

// The lists are emptied first, so a path that is not a folder shows no rows instead of those of
// the previous one. If reading throws, the error is logged and the folders gathered so far stay.
void DevPanel_FileSystem::PopulateDirectoryData() {
    m_CurrentDirectories.clear();
    m_CurrentFiles.clear();
    const auto pattern = DirectoryUtils::GetSearchPatternEnumFromIndex(m_SearchPatternIndex);
    m_ActiveSearchPattern =
        pattern == DirectoryUtils::SearchPattern::Custom ? m_CustomSearch : DirectoryUtils::GetSearchPattern(pattern);
    if (!Kiln::Files::IsFolder(m_CurrentPath)) return;
    try {
        for (const std::string& folder : DirectoryUtils::GetFoldersInDirectory(m_CurrentPath)) {
            m_CurrentDirectories.push_back({folder, DirectoryUtils::IsDirectoryHeirarchyEmptyOfFiles(folder)});
        }
        m_CurrentFiles = DirectoryUtils::GetFileListFromTopDirectory(m_CurrentPath, m_ActiveSearchPattern, true, false);
    } catch (const std::exception& error) {
        Kiln::Log::Error("DevPanel_FileSystem: PopulateDirectoryData: {}", error.what());
    }
}

// Below the root a way up always exists; at the root it takes a parent long enough for HasParent.
bool DevPanel_FileSystem::CanMoveUp() const {
    return m_CurrentPath.size() > m_RootPath.size() || HasParent(m_CurrentPath);
}

// With the root "/home/me", going up from "/home/me/work" just drops the last part. From the root
// itself the path becomes "/home", shorter than the root: on a desktop with the project or custom
// target, root and current both move there, and otherwise both return to "/home/me".
void DevPanel_FileSystem::MoveUpDirectoryLevel() {
    if (!CanMoveUp()) return;
    // Must be noted before the path is cut. It tells leaving the root from merely reaching it:
    // from "/data/app/x" below a root written "/data/app/", the cut also gives a shorter path, and
    // the root is then restored.
    const bool wasAtRoot = m_CurrentPath == m_RootPath;
    m_CurrentPath.resize(m_CurrentPath.rfind('/'));
    if (m_CurrentPath.size() < m_RootPath.size()) {
        const bool mayLeaveRoot = !Kiln::Device::Current().IsMobile() && (Target() == eDataPathTargets::PROJECT_PATH ||
                                                                          Target() == eDataPathTargets::CUSTOM_PATH);
        m_RootPath = m_CurrentPath = wasAtRoot && mayLeaveRoot ? m_CurrentPath : m_RootPath;
    }
    PopulateDirectoryData();
}

float DevPanel_FileSystem::GUI_PreContent() {
    if (m_DDMPathTarget->DrawDropDownMenu({}, m_PathTargetIndex)) SetNewRootDirectory();
    if (m_DDMPathProtocol->DrawDropDownMenu({}, m_PathProtocolIndex)) SetNewRootDirectory();
    // The entry is drawn only for the custom target, as the && skips it otherwise.
    if (Target() == eDataPathTargets::CUSTOM_PATH &&
        TextEntryEdit("Custom Path", m_CustomPath, kMostCharacters, m_CustomPathEditToggle)) {
        SetNewRootDirectory();
    }
    DrawSearchPattern();
    m_AllowDeletes = ToggleOffset("Allow Deletes", m_AllowDeletes);
    m_CloseOnImport = ToggleOffset("Close on Import", m_CloseOnImport);

    const LabelOptions small{.fontsize = *WidgetStyles::m_FontScaledHeight75};
    LabelFullInfo(m_RootPath, small);
    if (const Gui::Scoped enabled{Gui::CurrentPen().enabled, CanMoveUp()}; ButtonOffset("Up Level"))
        MoveUpDirectoryLevel();
    // Shows only the part below the root, such as "/work" for "/home/me/work". The min keeps the
    // start within the string, because substr throws when it lies past the end.
    LabelFullInfo(m_CurrentPath.substr(std::min(m_RootPath.size(), m_CurrentPath.size())), small);
    return Gui::LastRect().YMax();
}

void DevPanel_FileSystem::DrawSearchPattern() {
    if (m_DDMSearchPattern->DrawDropDownMenu({}, m_SearchPatternIndex)) PopulateDirectoryData();
    // A built-in choice shows its pattern as plain text; only the custom one can be typed, and
    // rereads the folder once the entry reports a change.
    if (DirectoryUtils::GetSearchPatternEnumFromIndex(m_SearchPatternIndex) != DirectoryUtils::SearchPattern::Custom) {
        LabelInfo("Search Pattern", m_ActiveSearchPattern);
    } else if (TextEntryEdit("Search Pattern", m_CustomSearch, kMostCharacters, m_CustomSearchEditToggle)) {
        PopulateDirectoryData();
    }
}

void DevPanel_FileSystem::GUI_Content() {
    // A click changes the listing, so it is served after the rows.
    std::function<void()> action;
    for (std::size_t i = 0; i < m_CurrentDirectories.size(); ++i) {
        const Gui::Row row{Gui::Width(*m_PanelWidth)};
        const Folder& folder = m_CurrentDirectories[i];
        if (Gui::Button({NameOf(folder.path), m_DirectoryImage}, {}, &WidgetStyles::StyleButtonLeft())) {
            // The path may change at once, since the loops read only the lists; rereading them has
            // to wait.
            m_CurrentPath = folder.path;
            action = [this] { PopulateDirectoryData(); };
        }
        if (RowButton("Delete", m_AllowDeletes && folder.isEmpty)) action = [this, i] { DeleteFolder(i); };
    }
    for (std::size_t i = 0; i < m_CurrentFiles.size(); ++i) {
        const Gui::Row row{Gui::Width(*m_PanelWidth)};
        const std::string& path = m_CurrentFiles[i];
        const bool canUpload = MimeTypeOf(NameOf(path)) != nullptr;
        // The lambda copies the path, so the string outlives the row and any change to the list.
        // The delete actions keep an index instead, which still fits because no list changes
        // before the action runs.
        if (Gui::Button({NameOf(path), m_FileImage}, {}, &WidgetStyles::StyleLabelMarginLeft()))
            action = [this, path] { ImportTrophyFile(path); };
        if (canUpload && RowButton("Upload")) action = [this, path] { UploadFile(path); };
        if (RowButton("Delete", m_AllowDeletes)) action = [this, i] { DeleteFile(i); };
    }
    if (action) action();
}

void DevPanel_FileSystem::DeleteFolder(std::size_t i) {
    if (i < m_CurrentDirectories.size()) Delete(m_CurrentDirectories[i].path);
}

void DevPanel_FileSystem::DeleteFile(std::size_t i) {
    if (i < m_CurrentFiles.size()) Delete(m_CurrentFiles[i]);
}

// The path may refer to an element of the listing, which PopulateDirectoryData clears, so it must
// not be read after that call. The check on m_AllowDeletes also covers callers that do not come
// through the disabled buttons.
void DevPanel_FileSystem::Delete(const std::string& path) {
    if (!m_AllowDeletes) return;
    if (const Kiln::Status removed = Kiln::Files::Remove(path); !removed)
        Kiln::Log::Error("DevPanel_FileSystem: Delete: {}", removed.Reason());
    PopulateDirectoryData();
}

void DevPanel_FileSystem::ImportTrophyFile(const std::string& fullFilenamePath) const {
    Kiln::Log::Info("DevPanel_FileSystem: ImportTrophyFile: {}", fullFilenamePath);
    if (auto* project = Kiln::FindComponent<Tarvanic::Orivale::TrophyProject>()) {
        project->ImportTrophyFile(fullFilenamePath);
    } else {
        Kiln::Log::Warning("DevPanel_FileSystem: ImportTrophyFile: Only the designer can open a file");
    }
    if (m_CloseOnImport) DevPanelSystemManager::Instance()->CloseMenu();
}

// The file is read before anything is changed, so a failed read is logged and leaves the GUI
// visible with no uploader created.
void DevPanel_FileSystem::UploadFile(const std::string& fullFilenamePath) {
    const auto bytes = Kiln::Files::Read(fullFilenamePath);
    if (!bytes) {
        Kiln::Log::Error("DevPanel_FileSystem: UploadFile: {}", bytes.Reason());
        return;
    }
    const std::string name = NameOf(fullFilenamePath);
    const std::string url = ::Configuration::Current().UploadAddress(
        ApplicationSettings::CustomSettings::Settings().UploadURL_UploaderFile);
    m_HideGUI = true;
    m_UploaderFile = Object().AddComponent<Networking::UploaderFile>();
    m_Account.Identify(*m_UploaderFile->m_WebRequestComp, url);
    // The callback ignores its result, so the GUI returns whichever outcome is reported. The
    // fallback to the first MIME type serves direct callers, as the rows offer no upload for a
    // name without a known type.
    m_UploaderFile->SendFile(
        url, [this](bool, const std::string&) { EndUpload(); }, *bytes, name,
        MimeTypeOf(name) ? MimeTypeOf(name) : kMimeTypes[0].second);
}

// Runs both when an upload reports back and whenever the panel hides, so there may be no uploader
// to destroy. Hiding the panel during an upload destroys its uploader too.
void DevPanel_FileSystem::EndUpload() {
    m_HideGUI = false;
    if (m_UploaderFile) Kiln::Destroy(*m_UploaderFile);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
