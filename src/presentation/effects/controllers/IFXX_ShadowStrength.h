#pragma once

#include "presentation/effects/controllers/EffectController.h"

namespace Kiln {
class Light;
}

namespace Orivale3D::DesignStudio::IFX {

/// Sets how dark the shadow is. At 0 the light itself goes off.
class IFXX_ShadowStrength
    : public AmountController<&StudioLook::IFX_ShadowStrength, &StudioLook::IFX_ShadowStrengthEnabled> {
public:
    void ValidateEffect() override {}
    void ResetEffect() override { SetAmount(0.4F); }
    void DisableEffect(bool isPhotostudio) override;
    void RestoreEffect(bool isPhotostudio) override;
    void ViewpointIsChanging(bool /*isPhotostudio*/) override {}
    void ViewpointIsStatic(bool /*isPhotostudio*/) override {}

    float strengthAccessor() const { return Stored::Get(); }
    void SetStrengthAccessor(float strength) const { SetAmount(strength); }
    /// Changes the light but not the settings.
    void SetShadow(float strength, bool isEnabled) const;

    Kiln::Ref<Kiln::Light> m_ShadowLight;
    /// What the designer shows.
    float m_DefaultShadowStrength = 0.4F;

private:
    void OnEnable() override { ShowStoredAmount(); }
    void OnDisable() override { SetShadow(m_DefaultShadowStrength, true); }

    void ApplyAmount(float strength, bool isOn) const override { SetShadow(strength, isOn); }
};

}  // namespace Orivale3D::DesignStudio::IFX
