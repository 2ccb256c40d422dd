#pragma once

#include "presentation/effects/VignetteSimple.h"
#include "presentation/effects/controllers/CameraEffectController.h"

namespace Orivale3D::DesignStudio::IFX {

/// Tunes the vignette. An intensity of 0 switches it off.
class IFXX_VignetteController
    : public AmountEffectController<VignetteSimple, &StudioLook::IFX_VignetteAmount, &StudioLook::IFX_VignetteEnabled> {
public:
    float intensityAccessor() const { return Stored::Get(); }
    void SetIntensityAccessor(float intensity) { SetAmount(intensity); }
    bool vignetteIsBlackAccessor() const { return Settings().IFX_VignetteIsBlack; }
    void SetVignetteIsBlackAccessor(bool isBlack) const;

private:
    void OnCreate() override { m_Vignette = FindCameraEffect(); }
    VignetteSimple* CameraEffect() const override { return m_Vignette; }
    /// Not the amount of fresh settings.
    void StoreResetLook() override;
    void ApplyStoredLook() override;

    /// The main camera's.
    Kiln::Ref<VignetteSimple> m_Vignette;
};

}  // namespace Orivale3D::DesignStudio::IFX
