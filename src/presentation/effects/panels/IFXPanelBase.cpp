/*
 * Opens and closes an effect panel, and helps derived panels show their state on buttons and
 * sliders. Opening puts up the blocker, activates the object and then lets the derived class fill
 * in its controls.
 */
#include "presentation/effects/panels/IFXPanelBase.h"

#include "engine/canvas/controls/Slider.h"
#include "settings/UIColorPresetsAsset.h"
#include "ui/designer/ButtonExtensionMethods.h"
#include "ui/designer/ToolbarController.h"
#include "ui/panels/BackgroundBlocker.h"

namespace Tarvanic::Orivale::UI {

void IFXPanelBase::OpenPanel() {
    if (!IsEffectValid()) return;
    // The callback makes a virtual call, so a derived panel's own closing steps run too.
    m_BackgroundBlocker->EnableBlocker([self = Kiln::Ref(this)] { self->ClosePanelCallback(); }, false, true);
    Object().SetActive(true);
    SetInitialInterfaceState();
}

void IFXPanelBase::ClosePanelCallback() {
    m_ToolbarController->EnableButtons();
    Object().SetActive(false);
}

void IFXPanelBase::ShowChosen(Kiln::Button& button, bool isChosen) {
    const UIColorPresetsAsset::ColorPresets& preset = UIColorPresetsAsset::Current().m_StudioPreset;
    ButtonExtensionMethods::OverrideButtonNormalColor(button, isChosen ? preset.m_ActiveState : preset.m_DefaultState);
}

bool IFXPanelBase::ShowStoredAmount(Kiln::Slider& slider, float stored, float comeback) {
    // Compares exactly. With a minimum of 0 and a comeback of 3, a stored 0 puts the slider at 3
    // and returns true, while a stored 0.1 stays 0.1 and returns false.
    const bool isTurnedDown = stored == slider.MinValue();
    slider.SetValueWithoutNotify(isTurnedDown ? comeback : stored);
    return isTurnedDown;
}

}  // namespace Tarvanic::Orivale::UI
