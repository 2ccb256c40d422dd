#include "presentation/effects/controllers/IFXX_ShadowStrength.h"

#include "engine/render/Light.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

float IFXX_ShadowStrength::strengthAccessor() const {
    return Settings().IFX_ShadowStrength;
}

void IFXX_ShadowStrength::SetStrengthAccessor(float strength) const {
    Settings().IFX_ShadowStrength = strength;
    Settings().IFX_ShadowStrengthEnabled = strength > 0;
    ApplyStoredLook();
}

void IFXX_ShadowStrength::SetShadow(float strength, bool isEnabled) const {
    if (!m_ShadowLight) return;
    m_ShadowLight->m_ShadowStrength = strength;
    m_ShadowLight->SetEnabled(isEnabled);
}

void IFXX_ShadowStrength::ApplyStoredLook() const {
    SetShadow(Settings().IFX_ShadowStrength, Settings().IFX_ShadowStrengthEnabled);
    TintButton(Settings().IFX_ShadowStrengthEnabled);
}

void IFXX_ShadowStrength::ResetEffect() {
    SetStrengthAccessor(0.4F);
}

void IFXX_ShadowStrength::DisableEffect(bool isPhotostudio) {
    if (isPhotostudio) SetShadow(m_DefaultShadowStrength, true);
}

void IFXX_ShadowStrength::RestoreEffect(bool isPhotostudio) {
    if (isPhotostudio) ApplyStoredLook();
}

}  // namespace Orivale3D::DesignStudio::IFX
