#pragma once

#include "presentation/effects/controllers/EffectController.h"

namespace Kiln {
class Light;
}

namespace Orivale3D::DesignStudio::IFX {

/// Sets how dark the shadow is. At 0 the light itself goes off.
class IFXX_ShadowStrength : public EffectController {
public:
    float strengthAccessor() const;
    void SetStrengthAccessor(float strength) const;
    /// Changes the light but not the settings.
    void SetShadow(float strength, bool isEnabled) const;

    void ValidateEffect() override {}
    void ResetEffect() override;
    void DisableEffect(bool isPhotostudio) override;
    void RestoreEffect(bool isPhotostudio) override;
    void ViewpointIsChanging(bool /*isPhotostudio*/) override {}
    void ViewpointIsStatic(bool /*isPhotostudio*/) override {}

    Kiln::Ref<Kiln::Light> m_ShadowLight;
    /// What the designer shows.
    float m_DefaultShadowStrength = 0.4F;

private:
    void OnEnable() override { ApplyStoredLook(); }
    void OnDisable() override { SetShadow(m_DefaultShadowStrength, true); }

    void ApplyStoredLook() const;
};

}  // namespace Orivale3D::DesignStudio::IFX
