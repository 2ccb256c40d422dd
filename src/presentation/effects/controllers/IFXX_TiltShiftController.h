/*
 * Binds the camera's tilt shift to its stored blur area and enabled flag through
 * AmountEffectController. OnCreate looks the effect up, and CameraEffect gives that same reference
 * to the base class, so the lookup has to come before the mode or the look is set.
 */
#pragma once

#include "presentation/effects/TiltShiftEffect.h"
#include "presentation/effects/controllers/CameraEffectController.h"

namespace Orivale3D::DesignStudio::IFX {

/// Tunes the tilt shift. A blur area of 0 switches it off.
class IFXX_TiltShiftController : public AmountEffectController<TiltShiftEffect, &StudioLook::IFX_TiltShiftBlurArea,
                                                               &StudioLook::IFX_TiltShiftEnabled> {
public:
    float blurAreaAccessor() const { return Stored::Get(); }
    // Has to stay non-const: IFXLooksRow holds it as a pointer to a non-const member, and a const
    // one would not convert.
    void SetBlurAreaAccessor(float area) { SetAmount(area); }
    TiltShiftEffect::Mode tiltShiftMode() const;
    // Const for the same table, whose setLook points to a const member.
    void SetTiltShiftMode(TiltShiftEffect::Mode mode) const;

    void SetQualityForScreenshot() override { SetQuality(TiltShiftEffect::Quality::High, 0); }
    void SetQualityForRealtime() override { SetQuality(TiltShiftEffect::Quality::Normal, 1); }

private:
    void OnCreate() override { m_TiltShift = FindCameraEffect(); }
    TiltShiftEffect* CameraEffect() const override { return m_TiltShift; }
    void StoreResetLook() override;
    void ApplyStoredLook() override;

    void SetQuality(TiltShiftEffect::Quality quality, int downsample) const;

    /// The main camera's.
    Kiln::Ref<TiltShiftEffect> m_TiltShift;
};

}  // namespace Orivale3D::DesignStudio::IFX
