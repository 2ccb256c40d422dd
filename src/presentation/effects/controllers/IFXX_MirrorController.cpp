/*
 * Passes the mirror's strength and on state to a PlanarMirror, and takes its texture size from one
 * setting for screenshots and another for live use. DisableEffect and RestoreEffect act only for
 * the photo studio and leave the settings alone, so the stored state is still there to go back to.
 */
#include "presentation/effects/controllers/IFXX_MirrorController.h"

#include "presentation/effects/PlanarMirror.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

void IFXX_MirrorController::ApplyAmount(float intensity, bool isOn) const {
    m_PlanarMirror->SetReflectionStrength(intensity);
    SwitchMirror(isOn);
}

void IFXX_MirrorController::ValidateEffect() {
    OfferButton(true);
    SetMirrorIntensityAccessor(Stored::Get());
    SetQualityForRealtime();
}

void IFXX_MirrorController::ResetEffect() {
    // Stored first, because ValidateEffect reads the intensity back and applies it.
    Settings().IFX_MirrorIntensity = 0.7F;
    ValidateEffect();
}

void IFXX_MirrorController::SetQualityForScreenshot() {
    if (m_PlanarMirror) m_PlanarMirror->m_TextureSize = Settings().CapIFXMirrorDimensionPhoto;
}

void IFXX_MirrorController::SetQualityForRealtime() {
    if (m_PlanarMirror) m_PlanarMirror->m_TextureSize = Settings().CapIFXMirrorDimensionScene;
}

void IFXX_MirrorController::DisableEffect(bool isPhotostudio) {
    if (isPhotostudio) SwitchMirror(false);
}

void IFXX_MirrorController::RestoreEffect(bool isPhotostudio) {
    if (isPhotostudio) SwitchMirror(Stored::IsSwitchedOn());
}

void IFXX_MirrorController::SwitchMirror(bool on) const {
    if (m_PlanarMirror) m_PlanarMirror->SetEnabled(on);
}

}  // namespace Orivale3D::DesignStudio::IFX
