/*
 * Moves the scene between designer and photo studio by setting the mode first and then deriving
 * visible canvases, controls, environment, effects and gesture bindings from it. The first frame
 * picks the starting mode and starts the auto-save timer. Screenshots suspend that timer's work
 * and hide the interface until the real-time set-up brings both back. Camera movement may switch
 * the image effects off, and coming to rest restores them; one flag records which of the two
 * holds.
 */
#include "editor/project/AppModeController.h"

#include "editor/interaction/FullScreenInput.h"
#include "editor/project/TrophyProject.h"
#include "presentation/effects/IFX_Interface.h"
#include "presentation/quality/ProfilerControllerPhotostudio.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/CustomSettings.h"
#include "settings/shell/ApplicationUtilities.h"
#include "ui/designer/ButtonIconBlock.h"

namespace TarvanicStudios::Orivale::Behaviours {

using Features::ApplicationSettings::CustomSettings;
using Features::ApplicationSettings::eInteractionQuality;
using Features::ApplicationSettings::ePhysicalSizeDef;
using Features::ApplicationUtilities::ApplicationRemoveUnusedAssets;
using Orivale3D::DesignStudio::IFX::IFX_Interface;

namespace {

auto& Settings() {
    return CustomSettings::Settings();
}

void Show(Kiln::SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

// Entries beyond the second are left as they are, and a shorter or empty list is no problem.
void ShowFirstTwo(const std::vector<Kiln::Ref<Kiln::SceneObject>>& items, bool visible) {
    for (std::size_t i = 0; i < std::min<std::size_t>(items.size(), 2); ++i) Show(items[i], visible);
}

}  // namespace

void AppModeController::OnCreate() {
    if (m_IFX_EffectsSceneObject) m_IFX_Effects = m_IFX_EffectsSceneObject->GetComponents<IFX_Interface>();
    m_FullScreenInput = Kiln::FindComponent<Tarvanic::Orivale::Interaction::FullScreenInput>();
    m_EnvironmentManager = Kiln::FindComponent<EnvironmentManager>();
    m_TrophyProject = Kiln::FindComponent<Tarvanic::Orivale::TrophyProject>();
    // The profiler may sit on an inactive object, which a plain search would not be certain to
    // find. It may also be absent, so its users test it first.
    m_ProfilerControllerPhotostudio =
        Kiln::FindComponent<Orivale3D::DesignStudio::IFX::ProfilerControllerPhotostudio>(Kiln::Search::IncludeInactive);
    Show(m_UICanvasSocialOverlay, false);
}

void AppModeController::OnFirstFrame() {
    // Both settings are needed; watching the construction with the interface shown starts in the
    // designer.
    if (Settings().WatchConstruction && Settings().WatchConstructionHideUI) {
        SetUpForWatchConstruction();
    } else {
        SetUpForDesigner();
    }
    // The timer runs in every mode. Whether a save takes place is decided at each tick, so the
    // modes need not stop or restart it.
    StartRepeatingTimer("InvokeSaveTrophyPeriod", m_AutoSavePeriod, m_AutoSavePeriod,
                        [this] { InvokeSaveTrophyPeriod(); });
}

void AppModeController::InvokeSaveTrophyPeriod() {
    if (!m_EnableAutoSave || IsPhotostudio() || Settings().AppInteractionIsLocked) return;
    // Not forced: an unmodified design is not written again.
    m_TrophyProject->SaveCompleteTrophy("InvokeSaveTrophyPeriod", false, false, false);
}

void AppModeController::SetUpForDesigner() {
    ApplicationRemoveUnusedAssets::ForceFreeMemory();
    m_AppMode = eAppMode::Designer;
    // `ShowCanvases` and `ShowModeControls` read `m_AppMode`, so the mode has to be set before
    // them.
    ShowCanvases(true);
    ShowModeControls();
    m_EnvironmentManager->SetEnvironmentMode(true, false, false, true, false);
    Show(m_IFX_EffectsSceneObject, false);
    m_FullScreenInput->SetInputForDesigner();
}

void AppModeController::SetUpForPhotoStudio() {
    ApplicationRemoveUnusedAssets::ForceFreeMemory();
    // The auto-save rests while the studio is open, so pending changes are written on the way in.
    // The result is not used, as an unmodified design also returns false.
    m_TrophyProject->SaveCompleteTrophy("SetUpForPhotoStudio", false, false, false);
    m_AppMode = eAppMode::Photostudio;
    ShowCanvases(true);
    ShowModeControls();
    SetUpStudioStage();
}

void AppModeController::SetUpForWatchConstruction() {
    ApplicationRemoveUnusedAssets::ForceFreeMemory();
    // Counts as the photo studio, which also keeps the auto-save quiet. The controls of the mode
    // are not set, since their canvases are hidden.
    m_AppMode = eAppMode::Photostudio;
    ShowCanvases(false);
    SetUpStudioStage();
}

void AppModeController::SetUpStudioStage() {
    // A read-only design cannot be shared from here, except in the standalone developer mode.
    if (m_NativeSharingButton)
        m_NativeSharingButton->SetInteractable(m_TrophyProject->IsSavable() || Settings().IsStandaloneDeveloperMode);
    m_EnvironmentManager->RestoreEnvironmentMode();
    Show(m_IFX_EffectsSceneObject, true);
    m_FullScreenInput->SetInputForPhotostudio();
}

void AppModeController::ShowCanvases(bool visible) {
    Show(m_UICanvasNavigation, visible);
    // Hiding ignores the mode, while showing brings back only the canvas of the current one. That
    // lets `SetUpForRealtime` undo a screenshot without remembering where it was taken.
    Show(m_UICanvasPhotoStudio, visible && IsPhotostudio());
    Show(m_UICanvasDesigner, visible && !IsPhotostudio());
}

void AppModeController::ShowModeControls() {
    ShowFirstTwo(m_NavigationDesigner, !IsPhotostudio());
    ShowFirstTwo(m_NavigationPhotoStudio, IsPhotostudio());
    Show(m_CornerContentDesigner, !IsPhotostudio());
    Show(m_CornerContentPhotoStudio, IsPhotostudio());
}

void AppModeController::SetUpForScreenshot(bool /*enableEffects*/) {
    // Otherwise a timer tick could start a save in the middle of the capture.
    m_EnableAutoSave = false;
    ShowCanvases(false);
    for (IFX_Interface* effect : m_IFX_Effects) effect->SetQualityForScreenshot();
}

void AppModeController::SetUpForRealtime() {
    m_EnableAutoSave = true;
    ShowCanvases(true);
    for (IFX_Interface* effect : m_IFX_Effects) effect->SetQualityForRealtime();
}

void AppModeController::DisableImageEffects() {
    // The flag goes up even if no effects were found, so that `ViewPointChanging` does not call
    // this again during the same movement.
    m_EffectsDisabled = true;
    for (IFX_Interface* effect : m_IFX_Effects) effect->DisableEffect(IsPhotostudio());
}

void AppModeController::RestoreImageEffects() {
    m_EffectsDisabled = false;
    for (IFX_Interface* effect : m_IFX_Effects) effect->RestoreEffect(IsPhotostudio());
}

void AppModeController::ResetEffects() {
    for (IFX_Interface* effect : m_IFX_Effects) effect->ResetEffect();
}

void AppModeController::ViewPointChanging() {
    // Acts only if the user's cap turns effects off during interaction; with other settings the
    // effects keep running while the camera moves.
    if (!m_EffectsDisabled && Settings().CapInteractionQuality == eInteractionQuality::Off) DisableImageEffects();
}

void AppModeController::ViewpointIsStatic() {
    if (IsPhotostudio() && m_ProfilerControllerPhotostudio) m_ProfilerControllerPhotostudio->Reset();
    // Tests the flag and not the setting, so effects switched off earlier come back even if the
    // setting was changed in the meantime.
    if (m_EffectsDisabled) RestoreImageEffects();
}

void AppModeController::ViewPointIsCurrentlyStatic() {
    if (IsPhotostudio() && m_ProfilerControllerPhotostudio)
        m_ProfilerControllerPhotostudio->ProfilePhotostudioWhilstStatic();
}

void AppModeController::ShowQuickHelp() {
    // Sizes other than small and large get the medium page, and a page that the scene leaves empty
    // is not shown.
    const ePhysicalSizeDef size = Settings().DevicePhysicalSizeDef;
    const Kiln::Blueprint& help = size == ePhysicalSizeDef::Small   ? m_QuickHelp_S169
                                  : size == ePhysicalSizeDef::Large ? m_QuickHelp_XL43
                                                                    : m_QuickHelp_M169;
    if (help) Kiln::Instantiate(help);
}

void AppModeController::SetLockeableToolButtonsState(bool allowInteraction) {
    for (Tarvanic::Orivale::UI::ButtonIconBlock* button : m_LockableToolButtons) {
        // The lock is lifted before the interactable state is set and put back afterwards, so that
        // the state is not applied to a button that is still locked.
        button->SetIsLocked(false);
        button->SetInteractable(allowInteraction);
        button->SetIsLocked(!allowInteraction);
    }
}

}  // namespace TarvanicStudios::Orivale::Behaviours
