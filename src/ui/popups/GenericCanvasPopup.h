#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::Interaction {
class EventSystemModuleManager;
}

namespace Tarvanic::Orivale::UI {

/// A pop-up over the whole screen. While it exists the app is locked and the engine's own input module is in use.
class GenericCanvasPopup : public Kiln::Component {
public:
    /// Ignored during a fade.
    void ClosePanel();

    Kiln::Ref<Kiln::SceneObject> m_BackgroundBlocker;
    Kiln::Ref<Kiln::SceneObject> m_Panel;
    float m_FadeDuration = 0.3F;

protected:
    void OnCreate() override;
    static void ScrollToTop(const Kiln::SceneObject& page);

    // What closing goes back to.
    bool m_OldLockdownAppInteraction = false;
    bool m_IsKilnEventModuleActive = true;

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    bool m_IsAnimating = false;
    Kiln::Ref<Interaction::EventSystemModuleManager> m_EventSystemModuleManager;
};

}  // namespace Tarvanic::Orivale::UI
