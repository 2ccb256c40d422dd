/*
 * Keeps the tilt shift's mode, blur area and maximum blur size in the settings and copies them to
 * the camera's effect. StoreResetLook writes the settings alone, and ApplyStoredLook carries them
 * over.
 */
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"

namespace Orivale3D::DesignStudio::IFX {

TiltShiftEffect::Mode IFXX_TiltShiftController::tiltShiftMode() const {
    return Settings().IFX_TiltShiftModeB;
}

void IFXX_TiltShiftController::SetTiltShiftMode(TiltShiftEffect::Mode mode) const {
    // Assigns from right to left, the setting first and then the effect, so both end up with the
    // same mode.
    m_TiltShift->m_Mode = Settings().IFX_TiltShiftModeB = mode;
}

void IFXX_TiltShiftController::StoreResetLook() {
    Settings().IFX_TiltShiftModeB = TiltShiftEffect::Mode::TiltShiftMode;
    Settings().IFX_TiltShiftBlurArea = 3;
    Settings().IFX_TiltShiftMaxBlurSize = 5;
}

void IFXX_TiltShiftController::ApplyStoredLook() {
    m_TiltShift->m_Mode = Settings().IFX_TiltShiftModeB;
    m_TiltShift->m_BlurArea = Settings().IFX_TiltShiftBlurArea;
    m_TiltShift->m_MaxBlurSize = Settings().IFX_TiltShiftMaxBlurSize;
    ShowStoredState();
}

void IFXX_TiltShiftController::SetQuality(TiltShiftEffect::Quality quality, int downsample) const {
    // Without an effect, a change of quality is dropped.
    if (!m_TiltShift) return;
    m_TiltShift->m_Quality = quality;
    m_TiltShift->m_Downsample = downsample;
}

}  // namespace Orivale3D::DesignStudio::IFX
