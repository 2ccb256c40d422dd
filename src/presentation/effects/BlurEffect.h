#pragma once

#include "presentation/effects/ShaderEffect.h"

/// Blurs the whole picture, behind panels and pop-ups.
class BlurEffect : public ShaderEffect {
private:
    void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
              Kiln::Material& material) override;
};
