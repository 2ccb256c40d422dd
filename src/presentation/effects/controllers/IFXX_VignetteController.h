#pragma once

#include "presentation/effects/VignetteSimple.h"
#include "presentation/effects/controllers/CameraEffectController.h"

namespace Orivale3D::DesignStudio::IFX {

/// Tunes the vignette. An intensity of 0 switches it off.
class IFXX_VignetteController : public CameraEffectController<VignetteSimple> {
public:
    float intensityAccessor() const;
    void SetIntensityAccessor(float intensity);
    bool vignetteIsBlackAccessor() const;
    void SetVignetteIsBlackAccessor(bool isBlack) const;

    void ResetEffect() override;

private:
    bool IsStoredOn() const override;
    void StoreOff() override;
    void ApplyStoredLook() override;
};

}  // namespace Orivale3D::DesignStudio::IFX
