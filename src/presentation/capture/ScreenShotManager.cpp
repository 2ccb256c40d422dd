/*
 * Moves the scene in and out of three capture states: share shot, file thumbnail and submission.
 * Each set-up goes through GenericSetupForScreenshot, then adjusts the app mode, the time lapse,
 * the watermark and the occlusion as its picture needs. What has to come back is held in single
 * slots, here and in the camera controller, so a second set-up before the restore would overwrite
 * the first one's values. Between set-up and restore, the thumbnail views can be staged one at a
 * time.
 */
#include "presentation/capture/ScreenShotManager.h"

#include <array>

#include "editor/interaction/CameraController.h"
#include "editor/project/AppModeController.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/core/Static.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "presentation/effects/HBAO.h"
#include "presentation/stage/EnvironmentManager.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "settings/CustomSettings.h"

namespace {

using Orivale3D::DesignStudio::IFX::IFXRefreshMode;
using Tarvanic::Orivale::TimeLapse::TimeLapseManager;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

struct PanelView {
    float pan;
    float pitch;
    bool orthographic;
};
// The index is the panel number, so the order of the entries matters.
constexpr std::array<PanelView, 4> kPanelViews{{{45, 30, false}, {0, 0, true}, {0, 90, true}, {90, 0, true}}};
constexpr float kMinPanelDistance = 5;
constexpr float kMaxPanelDistance = 64;

// One event for all instances, so a listener can subscribe without having a manager.
Kiln::Static<Kiln::Event<>> s_CapturePreparing;

// An inactive time lapse counts as none. It is looked up on every call, so one that starts or
// stops later is noticed.
TimeLapseManager* RunningTimeLapse() {
    auto* timeLapse = Kiln::FindComponent<TimeLapseManager>();
    return timeLapse && timeLapse->IsActiveAndEnabled() ? timeLapse : nullptr;
}

/// A picture that stands for the design must not catch it half built.
void InterruptTimeLapse(bool interrupted) {
    if (TimeLapseManager* timeLapse = RunningTimeLapse()) timeLapse->ShowWholeDesign(interrupted);
}

}  // namespace

Kiln::Event<>& ScreenShotManager::CapturePreparing() {
    return *s_CapturePreparing;
}

void ScreenShotManager::OnCreate() {
    m_CameraController = Kiln::FindComponent<Tarvanic::Orivale::Interaction::CameraController>();
    m_SelectedPrimitiveManager = Kiln::FindComponent<SelectedPrimitiveManager>();
    m_EnvironmentManager = Kiln::FindComponent<EnvironmentManager>();
    m_AppModeController = Kiln::FindComponent<TarvanicStudios::Orivale::Behaviours::AppModeController>();
}

void ScreenShotManager::GenericSetupForScreenshot() {
    // The view is stored first, before a listener or a later step can move the camera. The
    // thumbnail and submission restores give it back; the share shot leaves the camera where it
    // is.
    CacheCurrentCamera();
    CapturePreparing()();
    m_SelectedPrimitiveManager->ClearSelectedPrimitive();
}

void ScreenShotManager::CacheCurrentCamera() {
    m_CameraController->CameraCacheViewPoint();
}

void ScreenShotManager::SocialMediaModeSetUp() {
    Kiln::Graphics::KeepFrameOffScreen();  // the staged picture is for the capture alone
    GenericSetupForScreenshot();
    m_AppModeController->SetUpForScreenshot(true);
    if (const TimeLapseManager* timeLapse = RunningTimeLapse()) timeLapse->HideTimeLapseCanvas();
    // The setting decides only whether the watermark appears. The restore hides it without asking,
    // so a setting changed in between cannot leave it on screen.
    if (CustomSettings::Settings().AppendOrivaleWaterMark) SetSceneObjectsActiveState(m_SocialMediaOverlayArray, true);
    EnableHighQualityEffects();
}

void ScreenShotManager::SocialMediaModeRestore() {
    m_AppModeController->SetUpForRealtime();
    if (const TimeLapseManager* timeLapse = RunningTimeLapse()) timeLapse->ShowTimeLapseCanvas();
    SetSceneObjectsActiveState(m_SocialMediaOverlayArray, false);
    DisableHighQualityEffects();
}

void ScreenShotManager::SaveFileModeSetUp() {
    // Read before the steps below switch the effects off, since they would change the look that is
    // to be kept.
    m_OcclusionLookBeforeThumbnail = m_Effect_HBAO->CurrentLook();
    GenericSetupForScreenshot();
    m_AppModeController->SetUpForRealtime();
    // Follows SetUpForRealtime, so that the effects end up off whatever that mode sets.
    m_AppModeController->DisableImageEffects();
    SetSceneObjectsActiveState(m_SocialMediaOverlayArray, false);
    m_Effect_HBAO->SetEnabled(false);
    InterruptTimeLapse(true);
}

void ScreenShotManager::SaveFileModeRestore(bool isShuttingDown, bool isClosing) {
    InterruptTimeLapse(false);
    if (!isShuttingDown) m_AppModeController->SetUpForRealtime();
    // Has to precede SetLook below, because switching the effects on again puts the occlusion on a
    // preset, which would replace the saved look.
    m_AppModeController->RestoreImageEffects();
    // Before the view is given back, so that the view's own reports set the occlusion as they would for any view.
    if (const auto look = std::exchange(m_OcclusionLookBeforeThumbnail, std::nullopt)) m_Effect_HBAO->SetLook(*look);
    SetSceneObjectsActiveState(m_SocialMediaOverlayArray, false);
    // The stored view is given back even when the camera is then turned away, so with either flag
    // the second call decides where it ends up.
    m_CameraController->CameraRestoreViewPoint();
    if (isShuttingDown || isClosing) m_CameraController->InstantFocusViewPointOffScene();
}

// Unlike the thumbnail, this leaves the app mode alone and suspends the occlusion's refresh as
// well. It does not touch the watermark.
void ScreenShotManager::RenderMode_SubmissionScreenshotSetup() {
    GenericSetupForScreenshot();
    m_AppModeController->DisableImageEffects();
    EnableHighQualityEffects();
    InterruptTimeLapse(true);
}

void ScreenShotManager::RenderMode_SubmissionScreenshotRestore() {
    InterruptTimeLapse(false);
    m_CameraController->CameraRestoreViewPoint();
    m_AppModeController->SetUpForRealtime();
    m_AppModeController->RestoreImageEffects();
    // Comes after RestoreImageEffects, so its switching off of the occlusion has the last word.
    DisableHighQualityEffects();
}

void ScreenShotManager::EnableHighQualityEffects() {
    m_Effect_HBAO->SetEnabled(false);
    m_Effect_HBAO->SetRenderThisFrameHBAO(false);
    // The old mode has one slot: a second call before DisableHighQualityEffects would store Never
    // as the mode to return to.
    m_OldHBAORefreshMode = std::exchange(CustomSettings::Settings().CapIFXHBAORefreshMode, IFXRefreshMode::Never);
}

void ScreenShotManager::EnableHighQualityEffectsOld() {
    m_Effect_HBAO->SetEnabled(true);
    m_Effect_HBAO->SetRenderThisFrameHBAO(true);
    m_Effect_HBAO->ApplyPreset(HBAO::Preset::HighestQuality);
    // Uses the same slot as EnableHighQualityEffects, so DisableHighQualityEffects undoes either
    // one.
    m_OldHBAORefreshMode = std::exchange(CustomSettings::Settings().CapIFXHBAORefreshMode, IFXRefreshMode::Always);
}

void ScreenShotManager::DisableHighQualityEffects() {
    m_Effect_HBAO->ApplyPreset(HBAO::Preset::Custom);
    m_Effect_HBAO->SetEnabled(false);
    // Without an earlier call to one of the two above, this writes the slot's initial value,
    // Never.
    CustomSettings::Settings().CapIFXHBAORefreshMode = m_OldHBAORefreshMode;
}

void ScreenShotManager::SetCameraViewForThumbnails(int panel) {
    // A number outside 0 to 3 is ignored and the view stays as it was. Panel 2, for example, gives
    // pan 0, pitch 90 and an orthographic view.
    if (panel < 0 || panel >= std::ssize(kPanelViews)) return;
    const PanelView& view = kPanelViews[panel];
    SetCameraViewPoint(view.pan, view.pitch, view.orthographic);
    // A white studio. Only the oblique view has a ground; the second panel removes it for the rest.
    if (panel <= 1) m_EnvironmentManager->SetEnvironmentMode(panel == 0, false, false, false, true);
}

void ScreenShotManager::SetCameraViewPoint(float pan, float pitch, bool isoMode) {
    m_CameraController->InstantFocusViewPointCustom(pan, pitch, isoMode, kMinPanelDistance, kMaxPanelDistance);
    m_Effect_HBAO->SetRenderThisFrameHBAO(true);
}

void ScreenShotManager::SetSceneObjectsActiveState(std::span<const Kiln::Ref<Kiln::SceneObject>> objects, bool state) {
    // Empty references are skipped, so a gap in the list does not stop the rest.
    for (Kiln::SceneObject* object : objects) {
        if (object) object->SetActive(state);
    }
}

void ScreenShotManager::SetBehavioursEnabledState(std::span<const Kiln::Ref<Kiln::Component>> components, bool state) {
    // Switches the components alone; the objects that carry them stay as they are.
    for (Kiln::Component* component : components) {
        if (component) component->SetEnabled(state);
    }
}
