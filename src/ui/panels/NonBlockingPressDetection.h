#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kiln {
class RectTransform;
}

namespace Tarvanic::Orivale::UI {

/// Clicks the button of its object when a press begins outside the allowed rects or is dragged away, without taking
/// that press from whatever it is on.
class NonBlockingPressDetection : public Kiln::Component {
public:
    std::vector<Kiln::Ref<Kiln::RectTransform>> m_AllowedButtonsRectTransforms;

private:
    void OnUpdate() override;

    Kiln::Vector2 m_PressedPosition;
    bool m_IsPressed = false;
};

}  // namespace Tarvanic::Orivale::UI
