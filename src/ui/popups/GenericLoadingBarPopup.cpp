/*
 * Sets the bar's width as a share of the width measured when the pop-up is created.
 */
#include "ui/popups/GenericLoadingBarPopup.h"

#include "engine/canvas/RectTransform.h"

namespace Tarvanic::Orivale::UI {

void GenericLoadingBarPopup::PopupAwake() {
    // Measured before SetLoadingBar(0) shrinks the bar. With a width of 400, a value of 0.25 gives
    // 100.
    m_Width = m_FillRectTransform->Size().x;
    SetLoadingBar(0);
}

void GenericLoadingBarPopup::SetLoadingBar(float value) {
    m_FillRectTransform->SetSizeDelta({m_Width * value, m_FillRectTransform->SizeDelta().y});
}

}  // namespace Tarvanic::Orivale::UI
