#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class RectTransform;
}

namespace Tarvanic::Orivale::UI::Layout {
class UISafeAreaController;
}

namespace Tarvanic::Orivale::UI {

/// A notice that bounces in from the right, stays a while and leaves.
class PanelSlider : public Kiln::Component {
public:
    /// Ignored while it is moving or in view.
    void EnablePanel();
    void DisablePanel();

    Kiln::Ref<Kiln::RectTransform> m_RootCanvasRectTransform;
    /// The bar that slides.
    Kiln::Ref<Kiln::SceneObject> m_PanelReference;
    /// If set, the bar scales with this button.
    Kiln::Ref<Kiln::RectTransform> m_ToolButtonReference;
    Kiln::Vector2 m_DefaultSize{448, 88};
    float m_AnimDuration = 0.3F;
    float m_PanelOpenPeriod = 5;

private:
    void OnCreate() override;
    void OnDisable() override;

    void onCompleteIntoView();
    void onCompleteOutOfView();

    bool m_IsAnimating = false;
    bool m_IsOpen = false;
    float m_DefaultAnchorPosX = 0;
    /// How far it slides.
    float m_DefaultWidth = 0;
    Kiln::Ref<Layout::UISafeAreaController> m_UISafeAreaController;
};

}  // namespace Tarvanic::Orivale::UI
