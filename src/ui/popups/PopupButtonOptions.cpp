/*
 * Shows two captions and hands the first press, with the stored target, to the callback.
 */
#include "ui/popups/PopupButtonOptions.h"

#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI {

void PopupButtonOptions::SetButtonOutput(std::string leftButtontext, std::string rightButtontext,
                                         Kiln::SceneObject* primitiveTarget, Callback actionCallback) {
    m_ButtonTextLeft->SetText(std::move(leftButtontext));
    m_ButtonTextRight->SetText(std::move(rightButtontext));
    m_PrimitiveTarget = primitiveTarget;
    m_ActionCallback = std::move(actionCallback);
}

void PopupButtonOptions::ButtonAction(bool action) {
    // CloseWithAnswer is tested first, so the pop-up closes even when there is no callback to
    // tell.
    if (CloseWithAnswer() && m_ActionCallback) m_ActionCallback(action, m_PrimitiveTarget);
}

}  // namespace Tarvanic::Orivale::UI
