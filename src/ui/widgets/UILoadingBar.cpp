/*
 * Shows progress by moving the fill's right anchor: 0.25 puts it a quarter of the way across.
 */
#include "ui/widgets/UILoadingBar.h"

#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI {

void UILoadingBar::EnableLoadingBar(std::string title) {
    SetLoadingBar(0, std::move(title));
    // Set before the activation, since OnCreate may first run then and would hide the bar again.
    m_IsWanted = true;
    Object().SetActive(true);
}

void UILoadingBar::SetLoadingBar(float value) {
    m_FillRectTransform->SetAnchorMax({value, m_FillRectTransform->AnchorMax().y});
}

void UILoadingBar::SetLoadingBar(float value, std::string title) {
    SetLoadingBar(value);
    if (m_LoadingBarTitle) m_LoadingBarTitle->SetText(std::move(title));
}

}  // namespace Tarvanic::Orivale::UI
