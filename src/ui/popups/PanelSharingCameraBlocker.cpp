/*
 * Swaps the main camera for a blocker camera once the opening fade has ended, and brings the view
 * back when the pop-up is disabled or the app quits. PopupIsShown keeps references to the camera,
 * light and mode controller that it switches off, and RestoreView works from those references. The
 * timed callback runs independently of this.
 */
#include "ui/popups/PanelSharingCameraBlocker.h"

#include "editor/project/AppModeController.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Orivale::Behaviours::AppModeController;

void PanelSharingCameraBlocker::PopupIsShown() {
    PopupControllerBase::PopupIsShown();
    m_MainCamera = Kiln::Camera::Main();
    m_MainShadowLight = Kiln::FindComponent<Kiln::Light>();
    m_AppModeController = Kiln::FindComponent<AppModeController>();
    // A light that the user has switched off must stay off afterwards.
    if (m_MainShadowLight && !m_MainShadowLight->IsEnabled()) m_MainShadowLight = nullptr;

    // The reference doubles as the record that the light was switched off here; RestoreView skips
    // a null one.
    if (m_MainShadowLight) m_MainShadowLight->SetEnabled(false);
    if (m_AppModeController) m_AppModeController->DisableImageEffects();
    if (m_MainCamera) m_MainCamera->SetEnabled(false);
    m_BlockerCamera->SetEnabled(true);
}

void PanelSharingCameraBlocker::SetupAutoCloseFunction(AutoCloseCompletion onAutoCloseComplete) {
    StartRoutine(AutoClose(std::move(onAutoCloseComplete)));
}

void PanelSharingCameraBlocker::ShowStatus(std::string text) {
    m_Status->SetText(std::move(text));
}

// The completion is taken by value so that it lives in the coroutine's own frame during the wait.
Kiln::Routine PanelSharingCameraBlocker::AutoClose(AutoCloseCompletion completion) {
    co_await Kiln::Seconds{7};
    // Nothing here closes the pop-up; that is left to the callback, which must not be empty.
    if (!IsPopupClosing()) completion();
}

void PanelSharingCameraBlocker::OnDisable() {
    RestoreView();
}

void PanelSharingCameraBlocker::OnQuit() {
    Kiln::Log::Info(
        "PanelSharingCameraBlocker_OnApplicationQuit: Re-enabling main camera to avoid errors on quitting process from "
        "Trophyproject");
    RestoreView();
}

// If the pop-up goes away before PopupIsShown has run, the references are null and nothing is
// changed. Both OnDisable and OnQuit may come here, and enabling the camera and light twice ends
// in the same state.
void PanelSharingCameraBlocker::RestoreView() {
    if (m_MainCamera) m_MainCamera->SetEnabled(true);
    if (m_MainShadowLight) m_MainShadowLight->SetEnabled(true);
    if (m_AppModeController && m_AppModeController->IsActiveAndEnabled()) m_AppModeController->RestoreImageEffects();
}

}  // namespace Tarvanic::Orivale::UI
