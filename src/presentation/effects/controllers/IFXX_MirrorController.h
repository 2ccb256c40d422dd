#pragma once

#include "presentation/effects/controllers/EffectController.h"

class PlanarMirror;

namespace Orivale3D::DesignStudio::IFX {

/// Sets how strongly the ground mirrors the design. At 0 the mirror is off.
class IFXX_MirrorController : public EffectController {
public:
    float mirrorIntensityAccessor() const;
    void SetMirrorIntensityAccessor(float intensity) const;

    void ValidateEffect() override;
    void ResetEffect() override;
    void SetQualityForScreenshot() override;
    void SetQualityForRealtime() override;
    void DisableEffect(bool isPhotostudio) override;
    void RestoreEffect(bool isPhotostudio) override;

    Kiln::Ref<PlanarMirror> m_PlanarMirror;

private:
    void OnDisable() override { SwitchMirror(false); }

    void SwitchMirror(bool on) const;
};

}  // namespace Orivale3D::DesignStudio::IFX
