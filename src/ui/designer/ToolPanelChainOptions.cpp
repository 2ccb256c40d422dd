/*
 * Puts a question on two buttons and hands the answer to a callback, whether it comes from a
 * button, from closing or from being disabled.
 */
#include "ui/designer/ToolPanelChainOptions.h"

#include "engine/canvas/graphics/Label.h"
#include "ui/panels/BackgroundBlocker.h"

namespace Tarvanic::Orivale::UI {

void ToolPanelChainOptions::SetChainSubpaneltext(std::string leftString, std::string rightString,
                                                 Kiln::SceneObject* rootObjectofChain, Callback callback) {
    const bool wasBusy = Object().IsActive();
    m_ButtonTextLeft->SetText(std::move(leftString));
    m_ButtonTextRight->SetText(std::move(rightString));
    m_RootObjectofChain = rootObjectofChain;
    m_Callback = std::move(callback);
    if (!wasBusy) EnableThisPanel(false);
    if (wasBusy || !Object().IsActive()) Answer(false);  // the question could not be put
}

void ToolPanelChainOptions::ButtonSelectedLeftRight(bool result) {
    if (!m_Callback) return;
    // Must come before the panel closes, because closing answers false and would turn a yes into a
    // no.
    Answer(result);
    if (m_BackgroundBlocker) m_BackgroundBlocker->ExternalForceDisableNoCallback();
    DisableThisPanel();
}

void ToolPanelChainOptions::Answer(bool result) {
    // The callback is taken out before it runs, so a further Answer during or after the call finds
    // none.
    if (m_Callback) std::exchange(m_Callback, {})(result, m_RootObjectofChain);
}

}  // namespace Tarvanic::Orivale::UI
