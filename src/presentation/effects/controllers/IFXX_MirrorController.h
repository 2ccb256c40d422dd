/*
 * Binds the mirror to its stored intensity and enabled flag through AmountController. A new
 * intensity goes to the base's SetAmount, and ApplyAmount is the override that carries an amount
 * and an on state to the mirror.
 */
#pragma once

#include "presentation/effects/controllers/EffectController.h"

// Stays outside the namespace: declared inside, it would name a different type.
class PlanarMirror;

namespace Orivale3D::DesignStudio::IFX {

/// Sets how strongly the ground mirrors the design. At 0 the mirror is off.
class IFXX_MirrorController
    : public AmountController<&StudioLook::IFX_MirrorIntensity, &StudioLook::IFX_MirrorEnabled> {
public:
    float mirrorIntensityAccessor() const { return Stored::Get(); }
    void SetMirrorIntensityAccessor(float intensity) const { SetAmount(intensity); }

    void ValidateEffect() override;
    void ResetEffect() override;
    void SetQualityForScreenshot() override;
    void SetQualityForRealtime() override;
    void DisableEffect(bool isPhotostudio) override;
    void RestoreEffect(bool isPhotostudio) override;

    Kiln::Ref<PlanarMirror> m_PlanarMirror;

private:
    // Leaves the stored amount as it is.
    void OnDisable() override { SwitchMirror(false); }

    void ApplyAmount(float intensity, bool isOn) const override;
    void SwitchMirror(bool on) const;
};

}  // namespace Orivale3D::DesignStudio::IFX
