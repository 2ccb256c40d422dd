#pragma once

#include "presentation/effects/controllers/EffectController.h"

class EnvironmentManager;

namespace Orivale3D::DesignStudio::IFX {

/// Chooses what surrounds the design, and how blurred the sky is.
class IFXX_Background : public EffectController {
public:
    void SetEnvironmentMode(int modeIndex) const;
    float environmentLodValue() const;
    void SetEnvironmentLodValue(float value) const;

    void ValidateEffect() override;
    void ResetEffect() override;
    void DisableEffect(bool /*isPhotostudio*/) override {}
    void RestoreEffect(bool isPhotostudio) override;
    void ViewpointIsStatic(bool /*isPhotostudio*/) override {}

private:
    void OnCreate() override;

    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;
};

}  // namespace Orivale3D::DesignStudio::IFX
