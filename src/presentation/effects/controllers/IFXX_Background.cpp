#include "presentation/effects/controllers/IFXX_Background.h"

#include "engine/scene/Scene.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/CustomSettings.h"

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
    SetEnvironmentLodValue(Settings().IFX_EnvironmentLodLevel);
    TintButton(true);
}

void IFXX_Background::ResetEffect() {
    m_EnvironmentManager->SwitchEnvironmentMode(EnvironmentManager::eEnvironmentMode::Grid);
    SetEnvironmentLodValue(0.45F);
    ValidateEffect();
}

void IFXX_Background::RestoreEffect(bool isPhotostudio) {
    if (!m_EnvironmentManager) return;
    if (isPhotostudio) {
        m_EnvironmentManager->RestoreEnvironmentMode();
    } else {
        m_EnvironmentManager->SetEnvironmentMode(true, false, false, true, false);
    }
}

}  // namespace Orivale3D::DesignStudio::IFX
