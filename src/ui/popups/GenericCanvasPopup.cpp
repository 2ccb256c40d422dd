/*
 * Takes over input on creation, fades a panel and its blocker in and out, and gives input back
 * when disabled. OnCreate saves the app lock and which input module was in use, and OnDisable puts
 * back what was saved. One flag, m_IsAnimating, covers both fades and keeps ClosePanel from
 * starting in the middle of either.
 */
#include "ui/popups/GenericCanvasPopup.h"

#include "editor/interaction/EventSystemModuleManager.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
namespace Ease = TarvanicStudios::Tweening::Ease;

void GenericCanvasPopup::OnCreate() {
    // Read before locking; otherwise OnDisable would restore the lock set here.
    m_OldLockdownAppInteraction = CustomSettings::Settings().AppInteractionIsLocked;
    CustomSettings::LockdownAppInteraction(true);
    m_EventSystemModuleManager = Kiln::FindComponent<Interaction::EventSystemModuleManager>();
    // Without a manager the flag is true, so neither OnCreate nor OnDisable tries to switch a
    // module.
    m_IsKilnEventModuleActive = !m_EventSystemModuleManager || m_EventSystemModuleManager->IsModuleSetToKiln();
    if (!m_IsKilnEventModuleActive) m_EventSystemModuleManager->ChangeToKilnDefaultInputModule();
}

void GenericCanvasPopup::OnFirstFrame() {
    ScrollToTop(*m_Panel);
    m_IsAnimating = true;
    Ease::FadeIn(*m_BackgroundBlocker, m_FadeDuration);
    Ease::FadeIn(*m_Panel, m_FadeDuration, [this] { m_IsAnimating = false; });
}

void GenericCanvasPopup::ClosePanel() {
    // The flag stays set once the fade-out has started, so a second call cannot start another one.
    if (std::exchange(m_IsAnimating, true)) return;
    Ease::FadeOut(*m_BackgroundBlocker, m_FadeDuration);
    Ease::FadeOut(*m_Panel, m_FadeDuration, [this] { Kiln::Destroy(Object()); });
}

void GenericCanvasPopup::OnDisable() {
    if (!m_IsKilnEventModuleActive && m_EventSystemModuleManager)
        m_EventSystemModuleManager->RestoreToGestureKitInputModule();
    CustomSettings::LockdownAppInteraction(m_OldLockdownAppInteraction);
}

void GenericCanvasPopup::ScrollToTop(const Kiln::SceneObject& page) {
    if (auto* view = page.GetComponentInChildren<Kiln::ScrollView>())
        view->SetNormalizedPosition(Kiln::Axis::Vertical, 1);
}

}  // namespace Tarvanic::Orivale::UI
