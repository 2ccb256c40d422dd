/*
 * Carries the stored environment mode and sky blur to the EnvironmentManager that is looked up
 * once at creation. Enabling the controller runs ValidateEffect, which applies both from the
 * settings and updates the button.
 */
#include "presentation/effects/controllers/IFXX_Background.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/CustomSettings.h"
#include "settings/storage/FieldTable.h"

namespace Orivale3D::DesignStudio::IFX {

void IFXX_Background::OnCreate() {
    m_EnvironmentManager = Kiln::FindComponent<EnvironmentManager>();
}

void IFXX_Background::SetEnvironmentMode(int modeIndex) const {
    if (m_EnvironmentManager) m_EnvironmentManager->SwitchEnvironmentMode(modeIndex);
}

float IFXX_Background::environmentLodValue() const {
    return EnvironmentManager::environmentLodValue();
}

void IFXX_Background::SetEnvironmentLodValue(float value) const {
    m_EnvironmentManager->SetEnvironmentLodValue(value);
}

void IFXX_Background::ValidateEffect() {
    OfferButton(true);
    SetEnvironmentMode(static_cast<int>(Settings().IFX_EnvironmentMode));
    // A blur stored outside the slider's range, as an earlier build saved them, shows as the nearer end.
    const auto range = StudioLook::RangeOf("IFX_EnvironmentLodLevel");
    SetEnvironmentLodValue(std::clamp(Settings().IFX_EnvironmentLodLevel, range.min, range.max));
    // Tinted whichever mode is chosen, as this effect has no off state.
    TintButton(true);
}

// ValidateEffect comes last because it applies whatever the settings hold by then.
void IFXX_Background::ResetEffect() {
    m_EnvironmentManager->SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Grid);
    SetEnvironmentLodValue(0.45F);
    ValidateEffect();
}

// A view that comes to rest doesn't lead here, because ViewpointIsStatic is overridden to do
// nothing. Outside the photo studio a fixed set of flags is applied instead of restoring the mode.
void IFXX_Background::RestoreEffect(bool isPhotostudio) {
    if (!m_EnvironmentManager) return;
    if (isPhotostudio) {
        m_EnvironmentManager->RestoreEnvironmentMode();
    } else {
        m_EnvironmentManager->SetEnvironmentMode(true, false, false, true, false);
    }
}

}  // namespace Orivale3D::DesignStudio::IFX
