/*
 * Polls the first touch on each update and remembers where it began, so that later updates can
 * measure how far it has moved.
 */
#include "ui/panels/NonBlockingPressDetection.h"

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Input.h"

namespace Tarvanic::Orivale::UI {

void NonBlockingPressDetection::OnUpdate() {
    if (Kiln::Input::Touches().empty()) return;
    const Kiln::Touch touch = Kiln::Input::Touches().front();
    const auto click = [this] { GetComponent<Kiln::Button>()->Clicked(); };

    const bool strayed = glm::distance(touch.position, m_PressedPosition) > 3 * Kiln::EventSystem::DragThreshold();
    // A touch that has just begun is left out because m_PressedPosition still holds the previous
    // press until the block below replaces it.
    if (m_IsPressed && !touch.began && !touch.ended && strayed) click();
    if (touch.began) {
        m_IsPressed = true;
        m_PressedPosition = touch.position;
        const auto holdsPress = [&](const Kiln::RectTransform* rect) {
            return rect->LocalRect().Contains(rect->FromScreen(touch.position));
        };
        // With no allowed rects, none_of is true and each new press clicks.
        if (std::ranges::none_of(m_AllowedButtonsRectTransforms, holdsPress)) click();
    }
    if (touch.ended) m_IsPressed = false;
}

}  // namespace Tarvanic::Orivale::UI
