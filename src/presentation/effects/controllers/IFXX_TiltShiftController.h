#pragma once

#include "presentation/effects/TiltShiftEffect.h"
#include "presentation/effects/controllers/CameraEffectController.h"

namespace Orivale3D::DesignStudio::IFX {

/// Tunes the tilt shift. A blur area of 0 switches it off.
class IFXX_TiltShiftController : public CameraEffectController<TiltShiftEffect> {
public:
    float blurAreaAccessor() const;
    void SetBlurAreaAccessor(float area);
    TiltShiftEffect::Mode tiltShiftMode() const;
    void SetTiltShiftMode(TiltShiftEffect::Mode mode) const;

    void ResetEffect() override;
    void SetQualityForScreenshot() override { SetQuality(TiltShiftEffect::Quality::High, 0); }
    void SetQualityForRealtime() override { SetQuality(TiltShiftEffect::Quality::Normal, 1); }

private:
    bool IsStoredOn() const override;
    void StoreOff() override;
    void ApplyStoredLook() override;

    void SetQuality(TiltShiftEffect::Quality quality, int downsample) const;
};

}  // namespace Orivale3D::DesignStudio::IFX
