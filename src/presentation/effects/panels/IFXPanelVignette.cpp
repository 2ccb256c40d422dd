/*
 * Offers black or white and an amount for the vignette, with both values held by the controller.
 * The two buttons are drawn from one flag, so one is shown chosen and the other not.
 */
#include "presentation/effects/panels/IFXPanelVignette.h"

#include "engine/canvas/controls/Slider.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"

namespace Tarvanic::Orivale::UI {
namespace {

constexpr float kOpeningAmount = 0.3F;

}  // namespace

void IFXPanelVignette::SetInitialInterfaceState() {
    if (ShowStoredAmount(*m_VignetteAmountSlider, intensityAccessor(), kOpeningAmount)) {
        // Black is forced only on this path; a vignette that is merely shown keeps the colour it
        // had.
        m_IFXX_VignetteController->SetVignetteIsBlackAccessor(true);
        SetIntensityAccessor(m_VignetteAmountSlider->Value());
    }
    // Comes after the branch because that may just have changed the colour; refreshed earlier, the
    // buttons could still show white.
    UpdateButtons();
}

void IFXPanelVignette::UpdateButtons() {
    const bool isBlack = m_IFXX_VignetteController->vignetteIsBlackAccessor();
    ShowChosen(*m_BlackButton, isBlack);
    ShowChosen(*m_WhiteButton, !isBlack);
}

void IFXPanelVignette::SetVignetteBlack() {
    m_IFXX_VignetteController->SetVignetteIsBlackAccessor(true);
    UpdateButtons();
}

void IFXPanelVignette::SetVignetteWhite() {
    m_IFXX_VignetteController->SetVignetteIsBlackAccessor(false);
    UpdateButtons();
}

float IFXPanelVignette::intensityAccessor() const {
    return m_IFXX_VignetteController->intensityAccessor();
}

void IFXPanelVignette::SetIntensityAccessor(float intensity) {
    m_IFXX_VignetteController->SetIntensityAccessor(intensity);
}

bool IFXPanelVignette::IsEffectValid() const {
    return m_IFXX_VignetteController && m_IFXX_VignetteController->IsValid();
}

}  // namespace Tarvanic::Orivale::UI
