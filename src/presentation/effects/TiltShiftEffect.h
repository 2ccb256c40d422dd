#pragma once

#include "engine/core/Watched.h"
#include "presentation/effects/ShaderEffect.h"
#include "settings/SettingsEnums.h"

/// Keeps a band or a circle in the middle of the picture sharp, and blurs the rest more and more.
class TiltShiftEffect : public OneShaderEffect {
public:
    using Mode = TarvanicStudios::Features::ApplicationSettings::eTiltShiftMode;
    enum class Quality { Preview, Normal, High };

    Kiln::EffectParameter<Mode> m_Mode = Mode::TiltShiftMode;
    Kiln::EffectParameter<Quality> m_Quality = Quality::Normal;
    /// The larger it is, the less stays sharp.
    Kiln::EffectParameter<float> m_BlurArea = 1;
    /// Scales with the picture, so that an enlarged capture looks like the screen.
    Kiln::EffectParameter<float> m_MaxBlurSize = 5;
    /// The blur is computed at the picture's size halved this many times.
    Kiln::EffectParameter<int> m_Downsample = 0;

private:
    void Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
              Kiln::Material& material) override;
};
