#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Status.h"
#include "engine/scene/Scene.h"
#include "foundation/ExecutionOrder.h"
#include "foundation/text/XMLInfo.h"

namespace TarvanicStudios::Core {
enum class ImageFileFormat;
}
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
}
namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

namespace Tarvanic::Orivale {

namespace Interaction {
class CameraController;
}
namespace IO {
enum class eImportErrors : std::int32_t;
class NativeSharingController;
class TrophyDesignExport;
class TrophyDesignImport;
}  // namespace IO
namespace UI {
class DialogPopupController;
}

/// The open design: the file it is kept in, whether it may be saved and whether it has changed.
///
/// Each save writes `<name>_<index>.obz` under the next of five indices and only then deletes the previous file, so a
/// complete copy is on disk at every moment. A `title` names the caller in log lines.
class TrophyProject : public Kiln::Component {
public:
    static constexpr int kMinAtomsForSubmission = 30;

    /// Covers the interface while a design loads.
    Kiln::Blueprint m_UIBlockerCanvasBlueprint;
    Kiln::Blueprint m_SubmissionBlueprint;

    /// The base name, an underscore and the rotating index.
    std::string CurrentTrophyFileName() const;
    const std::string& PureTrophyFileName() const { return m_CurrentFileName; }
    Kiln::Transform& GetCreationRoot() const { return *m_CreationRoot; }
    /// False for an example, which opens read-only.
    bool IsSavable() const { return m_IsSavable; }
    /// True until the first design is ready, and again while a file or an undo snapshot is read.
    bool IsLoading() const { return m_IsLoadingTrophy; }

    static bool IsTrophyDirty();
    static void SetTrophyIsDirtyState(std::string_view title, bool isDirty);

    /// Refuses, with a warning, a design that is loading, empty or read-only.
    bool ValidateCanSaveTrophy(std::string_view title, bool overrideIsSavable, bool isUndo) const;
    /// Saves a design that has changed (or any with `forceSave`) and may be saved. True only when it was written.
    bool SaveCompleteTrophy(std::string_view title, bool asXML, bool overrideIsSavable, bool forceSave);
    /// Saves without asking whether it may. An XML document is a copy on the side: it changes nothing in the project.
    Kiln::Status SaveTrophy(std::string_view title, bool asXML);
    /// Saves, and notes the file in the settings as the one to reopen at the next start.
    void ApplicationForceSaveCompleteTrophy(std::string_view title);
    /// For leaving the design. False when a write failed: the user has then been told and the design stays open.
    bool SaveBeforeLeaving(std::string_view title);

    void CreateNewTrophyProject();
    void SaveThenCreateNewProject();
    void CloseDesigner();

    void LoadTrophy(const std::string& directoryName, const std::string& filename, const std::string& fileExtension);
    /// Saves the open design, then opens any design file as a copy under a fresh name.
    void ImportTrophyFile(const std::string& path);
    void LoadTrophyFromUndo(std::span<const std::uint8_t> undoData);
    std::vector<std::uint8_t> CreateTrophyUndo() const;

    void RequestSubmitTrophyDesign();
    /// Saves the design and hands back the file as Base64. False when it could not be written.
    bool ExportAsSubmission(TarvanicStudios::Core::ImageFileFormat imageFileFormat, std::string& base64Output);
    /// `path` is a folder with its final separator.
    void ReExportSubmissionThumbnail(const std::string& path, const std::string& exportFileName);

    /// Forgets which design to reopen at the next start, and saves the settings.
    static void ResetLastLoadedTrophy(std::string_view comment);

    int ExecutionOrder() const override { return ExecutionIndex::kTrophyProject; }

private:
    /// A base name and rotating index that no other file has.
    struct FileSlot {
        std::string name;
        int index = 0;

        std::string FileName() const;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Kiln::Routine StartUp();
    void StartFileLoad(const std::string& path);
    void CallbackTrophyLoadedParsed(IO::eImportErrors result);
    void TrophyLoadFailed(IO::eImportErrors result);
    void FinishRunningUndo();

    void AssignFileName(std::string name, int index);
    FileSlot NextFileSlot() const;
    void AdoptSavedFile(FileSlot slot, std::string_view title);

    void CreateUIBlocker();
    void DestroyUIBlocker();

    std::string m_CurrentFileName;
    int m_CurrentFileIndex = 0;
    /// The file under the current name is this design's, so the next save may delete it.
    bool m_OwnsCurrentFile = false;
    bool m_IsSavable = false;
    bool m_IsShuttingDown = false;
    bool m_IsClosing = false;
    bool m_IsLoadingTrophy = true;
    bool m_IsLoadingUndo = false;
    IO::XMLInfo m_XmlInfo;

    Kiln::Ref<Kiln::SceneObject> m_UIBlockerCanvasGO;
    Kiln::Ref<Kiln::Transform> m_CreationRoot;
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomManager> m_AtomManager;
    Kiln::Ref<Interaction::CameraController> m_CameraController;
    Kiln::Ref<TarvanicStudios::Orivale::Behaviours::AppModeController> m_AppModeController;
    Kiln::Ref<UI::DialogPopupController> m_DialogPopupController;
    Kiln::Ref<IO::TrophyDesignImport> m_TrophyDesignImport;
    Kiln::Ref<IO::TrophyDesignExport> m_TrophyDesignExport;
    Kiln::Ref<IO::NativeSharingController> m_NativeSharingCtlr;
};

}  // namespace Tarvanic::Orivale
