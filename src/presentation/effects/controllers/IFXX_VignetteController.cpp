#include "presentation/effects/controllers/IFXX_VignetteController.h"

#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

float IFXX_VignetteController::intensityAccessor() const {
    return Settings().IFX_VignetteAmount;
}

void IFXX_VignetteController::SetIntensityAccessor(float intensity) {
    Settings().IFX_VignetteAmount = intensity;
    if (!CheckSupport()) return;
    Settings().IFX_VignetteEnabled = intensity > 0;
    ApplyStoredLook();
}

bool IFXX_VignetteController::vignetteIsBlackAccessor() const {
    return Settings().IFX_VignetteIsBlack;
}

void IFXX_VignetteController::SetVignetteIsBlackAccessor(bool isBlack) const {
    m_Effect->vignetteIsBlack = Settings().IFX_VignetteIsBlack = isBlack;
}

void IFXX_VignetteController::ResetEffect() {
    StoreOff();
    Settings().IFX_VignetteAmount = 0.124F;
    Settings().IFX_VignetteIsBlack = true;
    ValidateEffect();
}

bool IFXX_VignetteController::IsStoredOn() const {
    return Settings().IFX_VignetteEnabled;
}

void IFXX_VignetteController::StoreOff() {
    Settings().IFX_VignetteEnabled = false;
}

void IFXX_VignetteController::ApplyStoredLook() {
    m_Effect->intensity = Settings().IFX_VignetteAmount;
    m_Effect->vignetteIsBlack = Settings().IFX_VignetteIsBlack;
    ShowStoredState();
}

}  // namespace Orivale3D::DesignStudio::IFX
