#pragma once

#include "engine/core/Watched.h"
#include "presentation/effects/ShaderEffect.h"

/// Darkens or lightens the picture towards its corners.
class VignetteSimple : public ShaderEffect {
public:
    /// From 0 to below 1.
    Kiln::EffectParameter<float> intensity = 0.036F;
    Kiln::EffectParameter<bool> vignetteIsBlack = true;

private:
    void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
              Kiln::Material& material) override;
};
