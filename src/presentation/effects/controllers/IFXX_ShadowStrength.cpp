/*
 * Writes a shadow strength and an on state to the light, or does nothing without one.
 */
#include "presentation/effects/controllers/IFXX_ShadowStrength.h"

#include "engine/render/Light.h"

namespace Orivale3D::DesignStudio::IFX {

void IFXX_ShadowStrength::SetShadow(float strength, bool isEnabled) const {
    if (!m_ShadowLight) return;
    m_ShadowLight->m_ShadowStrength = strength;
    m_ShadowLight->SetEnabled(isEnabled);
}

void IFXX_ShadowStrength::DisableEffect(bool isPhotostudio) {
    // The light goes on even if the stored shadow is off; RestoreEffect returns to the stored
    // amount.
    if (isPhotostudio) SetShadow(m_DefaultShadowStrength, true);
}

void IFXX_ShadowStrength::RestoreEffect(bool isPhotostudio) {
    if (isPhotostudio) ShowStoredAmount();
}

}  // namespace Orivale3D::DesignStudio::IFX
