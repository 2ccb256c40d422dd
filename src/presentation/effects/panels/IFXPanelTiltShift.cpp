/*
 * Passes the chosen form, tilt or iris, and the blur area to the effect's controller, which holds
 * both; the panel keeps no copy. Each mode setter writes first and then refreshes the buttons from
 * what the controller reports, so the highlight follows the controller, not the click.
 */
#include "presentation/effects/panels/IFXPanelTiltShift.h"

#include "engine/canvas/controls/Slider.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"

namespace Tarvanic::Orivale::UI {
namespace {

using Mode = TiltShiftEffect::Mode;

constexpr float kOpeningArea = 3;

}  // namespace

void IFXPanelTiltShift::SetInitialInterfaceState() {
    UpdateButtons();
    // When this returns true, the slider's value goes back to the controller, so that both agree.
    // Otherwise the stored area is left untouched.
    if (ShowStoredAmount(*m_BlurAreaSlider, blurAreaAccessor(), kOpeningArea))
        SetBlurAreaAccessor(m_BlurAreaSlider->Value());
}

void IFXPanelTiltShift::UpdateButtons() {
    const Mode mode = m_IFXX_TiltShiftController->tiltShiftMode();
    ShowChosen(*m_TiltButton, mode == Mode::TiltShiftMode);
    ShowChosen(*m_IrisButton, mode == Mode::IrisMode);
}

void IFXPanelTiltShift::Set_TiltShiftMode() {
    m_IFXX_TiltShiftController->SetTiltShiftMode(Mode::TiltShiftMode);
    UpdateButtons();
}

void IFXPanelTiltShift::Set_IrisShiftMode() {
    m_IFXX_TiltShiftController->SetTiltShiftMode(Mode::IrisMode);
    UpdateButtons();
}

float IFXPanelTiltShift::blurAreaAccessor() const {
    return m_IFXX_TiltShiftController->blurAreaAccessor();
}

void IFXPanelTiltShift::SetBlurAreaAccessor(float area) {
    m_IFXX_TiltShiftController->SetBlurAreaAccessor(area);
}

bool IFXPanelTiltShift::IsEffectValid() const {
    return m_IFXX_TiltShiftController && m_IFXX_TiltShiftController->IsValid();
}

}  // namespace Tarvanic::Orivale::UI
