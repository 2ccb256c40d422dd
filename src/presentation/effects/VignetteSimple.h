#pragma once

#include <memory>

#include "engine/core/Watched.h"
#include "presentation/effects/ShaderEffect.h"

/// Darkens or lightens the picture towards its corners.
class VignetteSimple : public ShaderEffect {
public:
    bool CheckResources() override { return CheckSupport(vignetteShader, m_VignetteMaterial); }

    /// From 0 to below 1.
    Kiln::EffectParameter<float> intensity = 0.036F;
    Kiln::EffectParameter<bool> vignetteIsBlack = true;
    Kiln::EffectParameter<std::shared_ptr<Kiln::Shader>> vignetteShader;

private:
    void Render(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) override;

    /// Made from `vignetteShader` when the resources are first checked.
    std::shared_ptr<Kiln::Material> m_VignetteMaterial;
};
