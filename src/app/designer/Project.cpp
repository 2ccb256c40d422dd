/*
 * Creates three scene objects for the open design: one for the project and its undo and modes, one
 * for reading and writing design files, and one for sharing. The components are not wired to each
 * other here; each gets the dialogs and blockers it needs through its fields.
 */
#include "app/designer/Project.h"

#include "app/kit/Dialogs.h"
#include "designfiles/sharing/NativeSharingController.h"
#include "designfiles/sharing/NativeSharingTrophyAsOBJ.h"
#include "designfiles/transfer/TrophyBinaryImport.h"
#include "designfiles/transfer/TrophyDesignExport.h"
#include "designfiles/transfer/TrophyDesignImport.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "settings/shell/ApplicationUtilities.h"

namespace Orivale::App {

void BuildProject(Kiln::SceneObject& effects) {
    using namespace Tarvanic::Orivale;

    Kiln::SceneObject& project = Kiln::CreateObject("Project");
    project.AddComponent<TrophyProject>().m_UIBlockerCanvasBlueprint = InputShield();
    project.AddComponent<TarvanicStudios::Features::ApplicationUtilities::ApplicationStartUp>();
    project.AddComponent<UndoSystem>();
    // The effects object comes from BuildStudioEffects, so the studio's controllers exist before
    // the mode controller does.
    project.AddComponent<TarvanicStudios::Orivale::Behaviours::AppModeController>().m_IFX_EffectsSceneObject = effects;

    Kiln::SceneObject& files = Kiln::CreateObject("Design Files");
    files.AddComponent<IO::TrophyDesignExport>();
    files.AddComponent<IO::TrophyDesignImport>();
    auto& importer = files.AddComponent<IO::TrophyBinaryImport>();
    // Both sizes of the loading bar are handed over, whatever the screen is, so the choice between
    // them is not made here.
    importer.m_LoadingBarPopup_S169 = LoadingBarDialog(Form::Compact);
    importer.m_LoadingBarPopup_XL43 = LoadingBarDialog(Form::Large);

    Kiln::SceneObject& sharing = Kiln::CreateObject("Sharing");
    sharing.AddComponent<IO::NativeSharingTrophyAsOBJ>().m_UIBlockerCanvasBlueprint = InputShield();
    auto& screenshots = sharing.AddComponent<IO::NativeSharingController>();
    screenshots.m_UIBlockerCanvasBlueprint = InputShield();
    screenshots.m_SharingBlockerBlueprint = SharingBlocker();
}

}  // namespace Orivale::App
