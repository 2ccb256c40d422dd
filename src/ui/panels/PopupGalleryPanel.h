#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class RectTransform;
}

namespace Tarvanic::Orivale::UI {

/// Places a grid of choices beside the button that opens it, with cells of that button's size.
class PopupGalleryPanel : public Kiln::Component {
public:
    Kiln::Ref<Kiln::RectTransform> m_ToolOuterRect;
    Kiln::Ref<Kiln::RectTransform> m_TargetButton;
    float m_xOffset = 12;
    /// Downwards, in buttons.
    float m_yOffset = 0;
    int m_Columns = 0;
    int m_Rows = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Place();
};

}  // namespace Tarvanic::Orivale::UI
