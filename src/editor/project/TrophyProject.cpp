/*
 * Owns the open design's file identity, its savable state and its way through loading, saving and
 * closing. Loads run in two stages: a start that locks the app, and a callback that unlocks it or
 * falls back to a new design. Each native save writes to the next numbered slot and only then
 * removes the file it replaces. Leaving a design, whether for a new one, an import or the gallery,
 * goes through `SaveBeforeLeaving`, which keeps the design open if writing fails. Pausing and
 * quitting force a save and remember the file, so that `StartUp` can reopen it.
 */
#include "editor/project/TrophyProject.h"

#include "designfiles/format/ImportErrors.h"
#include "designfiles/sharing/NativeSharingController.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "designfiles/transfer/TrophyDesignExport.h"
#include "designfiles/transfer/TrophyDesignImport.h"
#include "editor/DesignerTags.h"
#include "editor/atoms/AtomManager.h"
#include "editor/interaction/CameraController.h"
#include "editor/project/AppModeController.h"
#include "editor/strings/DesignerStrings.h"
#include "editor/strings/FileIOStrings.h"
#include "editor/strings/SubmissionStrings.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "settings/CustomSettings.h"
#include "settings/device/ProjectCapabilities.h"
#include "settings/shell/FreeMemoryScene.h"
#include "ui/popups/DialogPopupController.h"
#include "ui/widgets/UIDirtyIndicator.h"

namespace Tarvanic::Orivale {

using IO::eImportErrors;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
namespace Store = IO::ExportTrophyToFile;
namespace Strings = ::Orivale::LangaugeStrings;

namespace {

// Saves go through the indices 0 to 4 in turn. Keep this at 10 or less, because `LoadTrophy` reads
// back a single digit.
constexpr int kFileIndexCount = 5;

// Held outside the object, so that the dirty state can be read and set without touching any member
// of `TrophyProject`.
Kiln::Static<bool> s_TrophyIsDirty;
Kiln::Static<Kiln::Ref<UI::UIDirtyIndicator>> s_UIDirtyIndicator;

auto& Settings() {
    return CustomSettings::Settings();
}

bool WatchesWithoutInterface() {
    return Settings().WatchConstruction && Settings().WatchConstructionHideUI;
}

// The fields change in memory in any case; they are written out only if a settings instance
// exists.
void StoreLastTrophy(std::string directory, std::string fileName, std::string fileType, std::string_view comment) {
    Settings().LastTrophyProjectDirectory = std::move(directory);
    Settings().LastTrophyProjectFileName = std::move(fileName);
    Settings().LastTrophyProjectFileType = std::move(fileType);
    if (CustomSettings* settings = CustomSettings::Instance()) settings->SaveSettings(comment);
}

}  // namespace

// A name of "Castle" with index 3 gives "Castle_3", the form that `LoadTrophy` takes apart again.
std::string TrophyProject::FileSlot::FileName() const {
    return fmt::format("{}_{}", name, index);
}

std::string TrophyProject::CurrentTrophyFileName() const {
    return FileSlot{m_CurrentFileName, m_CurrentFileIndex}.FileName();
}

bool TrophyProject::IsTrophyDirty() {
    return *s_TrophyIsDirty;
}

void TrophyProject::SetTrophyIsDirtyState(std::string_view /*title*/, bool isDirty) {
    *s_TrophyIsDirty = isDirty;
    // The indicator is optional; the state above is recorded without it.
    if (UI::UIDirtyIndicator* indicator = *s_UIDirtyIndicator) indicator->SetTrophyProjectState(isDirty);
}

void TrophyProject::OnCreate() {
    // The result is used at once, so an object with this tag must exist in the scene. Its children
    // are the design that gets saved.
    m_CreationRoot = Kiln::FindWithTag(DesignerTags::kRootCreation)->Transform();
    m_AtomManager = Kiln::FindComponent<TarvanicStudios::Orivale::AtomBehaviours::AtomManager>();
    m_CameraController = Kiln::FindComponent<Interaction::CameraController>();
    m_AppModeController = Kiln::FindComponent<TarvanicStudios::Orivale::Behaviours::AppModeController>();
    m_DialogPopupController = Kiln::FindComponent<UI::DialogPopupController>();
    m_TrophyDesignImport = Kiln::FindComponent<IO::TrophyDesignImport>();
    m_TrophyDesignExport = Kiln::FindComponent<IO::TrophyDesignExport>();
    m_NativeSharingCtlr = Kiln::FindComponent<IO::NativeSharingController>();
    *s_UIDirtyIndicator = Kiln::FindComponent<UI::UIDirtyIndicator>(Kiln::Search::IncludeInactive);
    m_CameraController->InstantFocusViewPointOffScene();
    // Stays up until a new design is ready or the first load has succeeded; both remove it.
    CreateUIBlocker();
}

void TrophyProject::OnEnable() {
    StartRoutine(StartUp());
}

void TrophyProject::OnDisable() {
    DestroyUIBlocker();
}

Kiln::Routine TrophyProject::StartUp() {
    // Nothing is loaded during the first three frames; the blocker from `OnCreate` stands
    // meanwhile.
    for (int frame = 0; frame < 3; ++frame) co_await Kiln::NextFrame{};
    const auto last = Settings();  // a copy, since loading clears these fields
    // An empty name means that there is nothing to reopen: the last design was closed, or its load
    // never got as far as a later save.
    if (last.LastTrophyProjectFileName.empty()) {
        CreateNewTrophyProject();
    } else {
        LoadTrophy(last.LastTrophyProjectDirectory, last.LastTrophyProjectFileName, last.LastTrophyProjectFileType);
    }
}

void TrophyProject::OnPause(bool paused) {
    // Opening the share sheet can pause the app too, and that pause does not trigger a save.
    // Without a sharing controller the pause counts as an ordinary one.
    const bool sharing = m_NativeSharingCtlr && m_NativeSharingCtlr->IsSharing();
    Kiln::Log::Info("TrophyProject_OnApplicationPause: {}  IsSharing: {}", paused ? "True" : "False",
                    !m_NativeSharingCtlr ? "null"
                    : sharing            ? "True"
                                         : "False");
    // Locks on pause and unlocks on return, whether or not a save follows.
    CustomSettings::LockdownAppInteraction(paused);
    if (paused && !sharing) ApplicationForceSaveCompleteTrophy("TrophyProject_OnApplicationPause");
}

void TrophyProject::OnQuit() {
    Kiln::Log::Info("TrophyProject_OnApplicationQuit");
    CustomSettings::LockdownAppInteraction(true);
    // Must be set before the save, because the exporter is told that the app is shutting down.
    m_IsShuttingDown = true;
    Settings().LastSuccesfulHourCompCheck = -1;
    ApplicationForceSaveCompleteTrophy("TrophyProject_OnApplicationQuit");
}

// Discards the open design without asking or saving; callers that want to keep it must have saved
// it before. It is also the fallback after a failed load, so it resets everything a load leaves
// behind: flags, blocker and lock.
void TrophyProject::CreateNewTrophyProject() {
    m_AtomManager->DeleteAllCreationAtoms();
    m_AtomManager->DeleteAllHiddenAtoms();
    m_CameraController->ResetCamera();
    // No file exists under this name yet. The first save moves on to index 1 and deletes nothing,
    // as `AssignFileName` drops the ownership.
    AssignFileName(Store::ConstructUniqueTrophyFileName(), 0);
    m_IsLoadingTrophy = m_IsLoadingUndo = false;
    m_IsSavable = true;
    SetTrophyIsDirtyState("CreateNewTrophyProject", false);
    m_XmlInfo.Reset();
    ResetLastLoadedTrophy("TrophyProject_CreateNewTrophyProject");

    DestroyUIBlocker();
    CustomSettings::LockdownAppInteraction(false);
    m_AppModeController->SetLockeableToolButtonsState(true);
    // The exchange clears the setting as it reads it, so the help appears for the first project
    // only.
    if (std::exchange(Settings().ProjectFirstRun, false)) m_AppModeController->ShowQuickHelp();
    // An empty design has no construction to watch, so the hidden interface is brought back.
    if (WatchesWithoutInterface()) m_AppModeController->SetUpForDesigner();
}

void TrophyProject::SaveThenCreateNewProject() {
    CreateUIBlocker();
    CustomSettings::LockdownAppInteraction(true);
    Settings().LastSuccesfulHourCompCheck = -1;
    // A failed save has already removed the blocker, lifted the lock and told the user, so nothing
    // is left to undo here.
    if (!SaveBeforeLeaving("SaveThenCreateNewProject")) return;
    m_TrophyDesignImport->FinishImportNow();  // or a file that is still loading would spill into the new design
    CreateNewTrophyProject();
}

void TrophyProject::CloseDesigner() {
    CustomSettings::LockdownAppInteraction(true);
    // Taken before the save, so that the user gets the same view back if the designer has to stay
    // open.
    const Interaction::CameraControllerCache view = m_CameraController->CameraCacheViewPointToStruct();
    // Set before the save because it is passed on to the exporter, and taken back if the save
    // fails.
    m_IsClosing = true;
    if (!SaveBeforeLeaving("TrophyProject_CloseDesigner")) {
        m_IsClosing = false;
        m_CameraController->CameraRestoreViewPoint(view);
        return;
    }
    // Leaving on purpose means the next start opens a new design instead of this one. It follows
    // the save, which may itself update the remembered name.
    ResetLastLoadedTrophy("TrophyProject_CloseDesigner");
    FreeMemoryScene::LeaveFor(ProjectCapabilities::GetPhysicalDeviceGallerySceneName());
}

void TrophyProject::LoadTrophy(const std::string& directoryName, const std::string& filename,
                               const std::string& fileExtension) {
    const bool isXML = fileExtension.find(Store::kXMLExtension) != std::string::npos;
    // Splits off one trailing digit after an underscore. "Castle_3" becomes "Castle" with index 3;
    // "Castle_12" has no underscore in the second-last place and stays whole with index 0, as does
    // "_3", which is too short.
    const bool isIndexed =
        filename.size() > 2 && filename[filename.size() - 2] == '_' && filename.back() >= '0' && filename.back() <= '9';
    AssignFileName(isIndexed ? filename.substr(0, filename.size() - 2) : filename,
                   isIndexed ? filename.back() - '0' : 0);
    // Must follow `AssignFileName`, which clears the flag. Only an owned file is deleted after the
    // next save, so designs opened from other folders, XML files and files without an index are
    // left in place.
    m_OwnsCurrentFile = isIndexed && !isXML && directoryName == Store::kMyTrophiesFolder;
    // XML designs are read-only unless the developer setting allows saving them.
    m_IsSavable = !isXML || Settings().DeveloperModeSaveXML;
    StartFileLoad(Store::ConstructFullFilePathName(directoryName, filename, fileExtension));
}

void TrophyProject::ImportTrophyFile(const std::string& path) {
    // Tested before anything is saved or renamed, so that an unsuitable file does not cost the
    // user the open design.
    if (IO::TrophyDesignImport::KindOfFile(path) == IO::TrophyDesignImport::FileKind::Unknown) {
        m_TrophyDesignImport->LoadTrophyFromFile(path, nullptr);  // logs its refusal; the open design stays
        return;
    }
    if (!SaveBeforeLeaving("TrophyProject_ImportTrophyFile")) return;
    // A file load that is still running is brought to its end before the new name and flags are
    // set; its late callback would otherwise report the new load as done.
    m_TrophyDesignImport->FinishImportNow();
    // The import gets a fresh name and is not owned, so saving it leaves the source file
    // untouched.
    AssignFileName(Store::ConstructUniqueTrophyFileName(), 0);
    m_IsSavable = true;
    StartFileLoad(path);
}

void TrophyProject::StartFileLoad(const std::string& path) {
    CustomSettings::LockdownAppInteraction(true);
    // Set before the loader is called, since its callback clears the flag and may do so before the
    // call returns.
    m_IsLoadingTrophy = true;
    m_XmlInfo.Reset();
    // Forgotten first, so that a design which brings the app down is not opened again at the next start.
    ResetLastLoadedTrophy("TrophyProject_LoadTrophy");

    const eImportErrors result = m_TrophyDesignImport->LoadTrophyFromFile(
        path, std::bind_front(&TrophyProject::CallbackTrophyLoadedParsed, this));
    // Only refusals at the start arrive here. Errors found later, while parsing, come through the
    // callback.
    if (result != eImportErrors::Success) {
        Kiln::Log::Warning("TrophyProject_LoadTrophy: Failed: {}", IO::ToString(result));
        TrophyLoadFailed(result);
    } else if (m_IsLoadingTrophy && IO::TrophyDesignImport::KindOfFile(path) == IO::TrophyDesignImport::FileKind::XML) {
        // A document that failed validation has made way for a new design by now, and must not lend it its name.
        IO::TrophyDesignImport::ExtractXMLInfo(path, m_XmlInfo);
    }
}

void TrophyProject::LoadTrophyFromUndo(std::span<const std::uint8_t> undoData) {
    // A second undo, or one during a file load, is dropped rather than queued.
    if (m_IsLoadingTrophy) return;
    CustomSettings::LockdownAppInteraction(true);
    // Both flags go up: the first blocks saves, the second lets `FinishRunningUndo` tell an undo
    // from a file load. File name, index and savable state stay as they are, since it is still the
    // same design.
    m_IsLoadingTrophy = m_IsLoadingUndo = true;
    const eImportErrors result = m_TrophyDesignImport->LoadTrophyFromUndo(
        undoData, std::bind_front(&TrophyProject::CallbackTrophyLoadedParsed, this));
    if (result == eImportErrors::Success) return;
    Kiln::Log::Warning("TrophyProject_LoadTrophyFromUndo: Failed: {}", IO::ToString(result));
    TrophyLoadFailed(result);
}

// Takes the whole creation as bytes for `LoadTrophyFromUndo`.
std::vector<std::uint8_t> TrophyProject::CreateTrophyUndo() const {
    return IO::TrophyDesignExport::ExportForUndo(*m_CreationRoot);
}

void TrophyProject::CallbackTrophyLoadedParsed(eImportErrors result) {
    // Done before the result is examined, so the interface is back for the failure dialog as well.
    if (WatchesWithoutInterface()) m_AppModeController->SetUpForDesigner();
    if (result == eImportErrors::Success) {
        if (!m_IsSavable && !Settings().WatchConstructionHideUI) {
            m_DialogPopupController->OpenDialogPopup(Strings::DesignerStrings::trophyNonEditableTitle,
                                                     Strings::DesignerStrings::trophyNonEditableBody);
        }
        // Set on each successful load, so the tools open up again when an editable design follows
        // a read-only one.
        m_AppModeController->SetLockeableToolButtonsState(m_IsSavable);
        m_IsLoadingTrophy = m_IsLoadingUndo = false;
        DestroyUIBlocker();
        CustomSettings::LockdownAppInteraction(false);
    } else {
        Kiln::Log::Warning("TrophyProject_CallbackTrophyLoadedParsed: Failed: {}", IO::ToString(result));
        TrophyLoadFailed(result);
    }
    SetTrophyIsDirtyState("CallbackTrophyLoadedParsed", false);
}

void TrophyProject::TrophyLoadFailed(eImportErrors result) {
    m_DialogPopupController->OpenDialogPopup(result);
    // Clears the loading flags, the blocker and the lock, so a failed load does not leave the app
    // unusable. The failed design is replaced by an empty one.
    CreateNewTrophyProject();
}

// While an undo is loading the design exists nowhere but in its snapshot, and a save would be refused.
void TrophyProject::FinishRunningUndo() {
    // A file load is left alone: its design is still on disk, and `ValidateCanSaveTrophy` refuses
    // to save the half-loaded scene.
    if (!m_IsLoadingUndo) return;
    m_TrophyDesignImport->FinishImportNow();
    // Completing the undo runs the load callback, which unlocks the app, but the callers are about
    // to save and pause, quit or change the design.
    CustomSettings::LockdownAppInteraction(true);
}

// Finds the first reason against saving and logs only that one. `overrideIsSavable` and `isUndo`
// lift the read-only refusal alone; a running load or an empty scene prevents a save in any case.
bool TrophyProject::ValidateCanSaveTrophy(std::string_view title, bool overrideIsSavable, bool isUndo) const {
    const char* refusal = m_IsLoadingTrophy                   ? "Attempting save whilst importing another. Cancelled."
                          : m_CreationRoot->ChildCount() == 0 ? "Attempting save empty scene. Cancelled."
                          : !m_IsSavable && !overrideIsSavable && !isUndo
                              ? "Unable to Save file it is marked as Not Savable!"
                              : nullptr;
    if (refusal)
        Kiln::Log::Warning("TrophyProject_ValidateCanSaveTrophy: {} Caller: {}\n{}", refusal, title, m_CurrentFileName);
    return !refusal;
}

// `forceSave` skips only the test for changes, not the validation. False can mean an unmodified
// design, a refusal or a failed write, so it is not by itself a sign of an error.
bool TrophyProject::SaveCompleteTrophy(std::string_view title, bool asXML, bool overrideIsSavable, bool forceSave) {
    return (IsTrophyDirty() || forceSave) && ValidateCanSaveTrophy(title, overrideIsSavable, false) &&
           SaveTrophy(title, asXML);
}

Kiln::Status TrophyProject::SaveTrophy(std::string_view /*title*/, bool asXML) {
    if (asXML) {
        IO::XMLInfo info = m_XmlInfo;
        // Without a usable name from the imported document, the current file name takes its place.
        if (info.filename.empty() || info.filename == IO::XMLInfo::kUnknown) info.filename = m_CurrentFileName;
        // An XML export is a copy beside the native file: slot, ownership and dirty state do not
        // change.
        return m_TrophyDesignExport->ExportToLocalFileXML(CurrentTrophyFileName(), *m_CreationRoot, m_IsShuttingDown,
                                                          m_IsClosing, info);
    }
    // Writes beside the current file instead of over it. With "Castle_3" open, "Castle_4" is
    // written first and an owned "Castle_3" goes only after that succeeded, so a failed write
    // leaves the older file intact.
    const FileSlot slot = NextFileSlot();
    Kiln::Status written =
        m_TrophyDesignExport->ExportToLocalFileOBZ(slot.FileName(), *m_CreationRoot, m_IsShuttingDown, m_IsClosing);
    if (written) AdoptSavedFile(slot, "SaveTrophy");
    return written;
}

// The result says whether the caller may go on, not whether something was written. It is false
// only if a write was tried and failed; then the app is unlocked and the design stays open.
bool TrophyProject::SaveBeforeLeaving(std::string_view title) {
    FinishRunningUndo();
    // An empty, read-only or still loading design has nothing to save, which is no reason to keep
    // the user here.
    if (!ValidateCanSaveTrophy(title, false, false)) return true;
    // Calls `SaveTrophy` directly, so the design is written even if it has no unsaved changes.
    const Kiln::Status saved = SaveTrophy(title, false);
    if (saved) return true;
    DestroyUIBlocker();
    CustomSettings::LockdownAppInteraction(false);
    m_DialogPopupController->OpenDialogPopup(
        Strings::FileIOStrings::dlgSaveFileFailedTitle,
        fmt::format(Strings::FileIOStrings::dlgSaveFileFailedBody, saved.Reason()));
    return false;
}

void TrophyProject::ApplicationForceSaveCompleteTrophy(std::string_view title) {
    FinishRunningUndo();
    if (SaveCompleteTrophy(title, false, false, true)) {
        // Read after the save, so this is the name of the new slot and the file that `StartUp`
        // will open next time.
        StoreLastTrophy(Store::kMyTrophiesFolder, CurrentTrophyFileName(), Store::kDesignExtension,
                        "ApplicationForceSaveCompleteTrophy");
    } else if (CustomSettings* settings = CustomSettings::Instance()) {
        // No design was saved, but other changed settings must still reach the disk before the app
        // may be stopped.
        settings->SaveSettings("ApplicationForceSaveCompleteTrophy");
    }
}

void TrophyProject::ResetLastLoadedTrophy(std::string_view comment) {
    StoreLastTrophy("", "", "", comment);
}

void TrophyProject::AssignFileName(std::string name, int index) {
    m_CurrentFileName = std::move(name);
    m_CurrentFileIndex = index;
    // A new name starts without a file of its own. Callers that do own one set the flag again
    // after this call.
    m_OwnsCurrentFile = false;
}

TrophyProject::FileSlot TrophyProject::NextFileSlot() const {
    // Index 3 leads to 4, and 4 back to 0. A file opened with a higher digit joins the same round:
    // 7 leads to 3. The next index differs from the current one, so a save does not overwrite its
    // own source.
    FileSlot slot{m_CurrentFileName, (m_CurrentFileIndex + 1) % kFileIndexCount};
    // A crash between a write and its delete leaves two files, and the user may have opened the older one.
    if (Store::TrophyFileExists(slot.FileName())) slot.name = Store::ConstructUniqueTrophyFileName();
    return slot;
}

void TrophyProject::AdoptSavedFile(FileSlot slot, std::string_view title) {
    // Kept now, because `AssignFileName` below replaces the name and index it is built from.
    const std::string previous = CurrentTrophyFileName();
    // Only if the settings point to this design. They move to the new file before the old one is
    // deleted, so a stop in between does not leave them naming a missing file.
    if (Settings().LastTrophyProjectFileName == previous)
        StoreLastTrophy(Store::kMyTrophiesFolder, slot.FileName(), Store::kDesignExtension, title);
    // Designs opened from elsewhere are not owned and keep their file.
    if (m_OwnsCurrentFile) Store::DeleteTrophyFile(previous);
    AssignFileName(std::move(slot.name), slot.index);
    // From here on the file is this project's own, so the next save may remove it.
    m_OwnsCurrentFile = true;
    SetTrophyIsDirtyState(title, false);
}

void TrophyProject::RequestSubmitTrophyDesign() {
    // Too few atoms get a dialog, while a refusal by the validation below appears only in the log.
    if (m_AtomManager->GetNumberOfAtoms() < kMinAtomsForSubmission) {
        Kiln::Log::Warning("TrophyProject_RequestSubmitTrophyDesign: Cannot Submit not enough primitives - {}",
                           m_CurrentFileName);
        m_DialogPopupController->OpenDialogPopup(Strings::SubmissionStrings::notEnoughAtomsTitle,
                                                 Strings::SubmissionStrings::notEnoughAtomsBody);
    } else if (ValidateCanSaveTrophy("TrophyProject_RequestSubmitTrophyDesign", false, false)) {
        // The lock stays on when this method returns, with the submission object in place.
        CustomSettings::LockdownAppInteraction(true);
        Kiln::Instantiate(m_SubmissionBlueprint);
    }
}

bool TrophyProject::ExportAsSubmission(TarvanicStudios::Core::ImageFileFormat /*imageFileFormat*/,
                                       std::string& base64Output) {
    // A submission takes a slot like any save and becomes the current file on success. On failure
    // the name, ownership and dirty state stay as they were, so it can be tried again.
    const FileSlot slot = NextFileSlot();
    if (!m_TrophyDesignExport->ExportAsSubmission(slot.FileName(), *m_CreationRoot, m_IsShuttingDown, m_IsClosing,
                                                  base64Output))
        return false;
    AdoptSavedFile(slot, "ExportAsSubmission");
    return true;
}

void TrophyProject::ReExportSubmissionThumbnail(const std::string& path, const std::string& exportFileName) {
    // The parts are joined as they are, so `path` must end in a separator: "shots/" and "Castle"
    // give "shots/Castle.jpg".
    const std::string file = path + exportFileName + ".jpg";
    const std::vector<std::uint8_t> image = m_TrophyDesignExport->CreateSubmissionImage(
        Settings().CapSubmissionSnapshotDimension, TarvanicStudios::Core::ImageFileFormat::JPG,
        Settings().SubmissionQuality);
    if (Store::WriteFile(file, image)) Kiln::Log::Info("ExportSubmissionThumbnail: {}", file);
}

void TrophyProject::CreateUIBlocker() {
    // Repeated calls keep the one blocker, so a single `DestroyUIBlocker` is enough to remove it.
    if (!m_UIBlockerCanvasGO) m_UIBlockerCanvasGO = Kiln::Instantiate(m_UIBlockerCanvasBlueprint);
}

void TrophyProject::DestroyUIBlocker() {
    // The reference is emptied as the object is handed over, so a second call does nothing and a
    // later `CreateUIBlocker` makes a new one.
    if (m_UIBlockerCanvasGO) Kiln::Destroy(*std::exchange(m_UIBlockerCanvasGO, nullptr));
}

}  // namespace Tarvanic::Orivale
