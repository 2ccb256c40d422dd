/*
 * Keeps the vignette's amount and colour in the settings and copies them to the camera's effect.
 */
#include "presentation/effects/controllers/IFXX_VignetteController.h"

namespace Orivale3D::DesignStudio::IFX {

void IFXX_VignetteController::SetVignetteIsBlackAccessor(bool isBlack) const {
    // The setting gets the flag too, since vignetteIsBlackAccessor reads it from there and not
    // from the effect.
    m_Vignette->vignetteIsBlack = Settings().IFX_VignetteIsBlack = isBlack;
}

void IFXX_VignetteController::StoreResetLook() {
    Settings().IFX_VignetteAmount = 0.124F;
    Settings().IFX_VignetteIsBlack = true;
}

void IFXX_VignetteController::ApplyStoredLook() {
    m_Vignette->intensity = Settings().IFX_VignetteAmount;
    m_Vignette->vignetteIsBlack = Settings().IFX_VignetteIsBlack;
    ShowStoredState();
}

}  // namespace Orivale3D::DesignStudio::IFX
