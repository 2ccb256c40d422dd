#include "presentation/effects/controllers/IFXX_MirrorController.h"

#include "presentation/effects/PlanarMirror.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

float IFXX_MirrorController::mirrorIntensityAccessor() const {
    return Settings().IFX_MirrorIntensity;
}

void IFXX_MirrorController::SetMirrorIntensityAccessor(float intensity) const {
    Settings().IFX_MirrorIntensity = intensity;
    Settings().IFX_MirrorEnabled = intensity > 0;
    m_PlanarMirror->SetReflectionStrength(intensity);
    SwitchMirror(intensity > 0);
    TintButton(intensity > 0);
}

void IFXX_MirrorController::ValidateEffect() {
    OfferButton(true);
    SetMirrorIntensityAccessor(Settings().IFX_MirrorIntensity);
    SetQualityForRealtime();
}

void IFXX_MirrorController::ResetEffect() {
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
    if (isPhotostudio) SwitchMirror(Settings().IFX_MirrorEnabled);
}

void IFXX_MirrorController::SwitchMirror(bool on) const {
    if (m_PlanarMirror) m_PlanarMirror->SetEnabled(on);
}

}  // namespace Orivale3D::DesignStudio::IFX
