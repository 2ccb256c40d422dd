#pragma once

#include "engine/core/Watched.h"
#include "presentation/effects/ShaderEffect.h"

namespace Kiln {
class Texture;
}

/// Maps every colour through a lookup texture: a row of square slices, with red across each, green up and blue from
/// slice to slice.
class ColorGradeEffect : public OneShaderEffect {
public:
    /// Mobile reads only the nearest slice.
    enum class Quality { Mobile, Standard };

    Kiln::EffectParameter<std::shared_ptr<Kiln::Texture>> m_LutTexture;
    /// From 0, fully graded, to 1, not graded.
    Kiln::EffectParameter<float> m_BlendAmount = 0;
    Kiln::EffectParameter<Quality> m_Quality = Quality::Standard;

private:
    void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
              Kiln::Material& material) override;
};
