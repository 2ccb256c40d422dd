#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI::Layout {
class UISafeAreaController;
}

namespace Tarvanic::Orivale::UI {

/// The options panel, which slides in from the right with the user's and the developer's settings.
class PanelOptions : public Kiln::Component {
public:
    void EnablePrimitivePanel();
    /// The argument lets it serve as a result callback.
    void DisableThisPanel(bool result = false);
    void OpenDevSettings() { ShowPage(true); }
    void OpenUserSettings() { ShowPage(false); }

    /// The content, which is active only while some of it is in view.
    Kiln::Ref<Kiln::SceneObject> m_PanelOptionsRef;
    Kiln::Ref<Kiln::SceneObject> m_ScrollRectUserSettings;
    Kiln::Ref<Kiln::SceneObject> m_ScrollRectDevSettings;
    float m_AnimDuration = 0.3F;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ShowPage(bool developer);
    void onCompleteIntoView();
    void onCompleteOutOfView();
    void SetBlurred(bool blurred);

    bool m_IsAnimating = false;
    float m_SafeAreaOffset = 0;
    /// Where it hides.
    float m_DefaultAnchorPosX = 0;
    Kiln::Ref<Layout::UISafeAreaController> m_UISafeAreaController;
};

}  // namespace Tarvanic::Orivale::UI
