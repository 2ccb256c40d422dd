#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Watched.h"
#include "engine/render/ImageEffect.h"

namespace Kiln {
class Camera;
class Material;
class Shader;
class Texture;
}  // namespace Kiln

/// Horizon-based ambient occlusion. The occlusion is rendered only on request, or in every frame when the refresh mode
/// is Always; in between, the last one is laid over the picture again.
class HBAO : public Kiln::ImageEffect {
public:
    /// Custom is the quality used while the view moves.
    enum class Preset { FastestPerformance, FastPerformance, Normal, HighQuality, HighestQuality, Custom };
    enum class Quality { Lowest, Low, Medium, High, Highest };
    enum class Resolution { Full, Half, Quarter };
    enum class ShowType {
        Normal,
        AOOnly,
        ColorBleedingOnly,
        SplitWithoutAOAndWithAO,
        SplitWithAOAndAOOnly,
        SplitWithoutAOAndAOOnly,
        SimpleComposite,
    };
    enum class Blur { None, Narrow, Medium, Wide, ExtraWide };
    enum class NoiseType { Random, Dither };

    struct Presets {
        static Presets defaultPresets() { return {}; }
        bool operator==(const Presets&) const = default;

        Preset preset = Preset::Normal;
    };
    struct GeneralSettings {
        static GeneralSettings defaultSettings() { return {}; }
        bool operator==(const GeneralSettings&) const = default;

        Quality quality = Quality::Medium;
        Resolution resolution = Resolution::Full;
        NoiseType noiseType = NoiseType::Dither;
        ShowType showType = ShowType::Normal;
    };
    struct AOSettings {
        static AOSettings defaultSettings() { return {}; }
        bool operator==(const AOSettings&) const = default;

        float radius = 1;
        float maxRadiusPixels = 256;
        /// The sine of the lowest horizon that counts.
        float bias = 0.05F;
        float intensity = 1;
        /// How far bright pixels are spared.
        float luminanceInfluence = 0;
        Kiln::Color baseColor = Kiln::Colors::kBlack;
    };
    struct ColorBleedingSettings {
        static ColorBleedingSettings defaultSettings() { return {}; }
        bool operator==(const ColorBleedingSettings&) const = default;

        bool enabled = false;
        float saturation = 1;
        float albedoMultiplier = 4;
    };
    struct BlurSettings {
        static BlurSettings defaultSettings() { return {}; }
        bool operator==(const BlurSettings&) const = default;

        Blur amount = Blur::Medium;
        float sharpness = 8;
    };

    /// Every setting that a preset replaces, and the show type.
    struct Look {
        bool operator==(const Look&) const = default;

        Presets presets;
        GeneralSettings general;
        AOSettings ao;
        ColorBleedingSettings colorBleeding;
        BlurSettings blur;
    };

    /// Replaces every setting but the show type.
    void ApplyPreset(Preset preset);
    Look CurrentLook() const {
        return {m_Presets, m_GeneralSettings, m_AOSettings, m_ColorBleedingSettings, m_BlurSettings};
    }
    void SetLook(const Look& look);
    /// Asks for one render of the occlusion, and the frame that shows it, or withdraws the request.
    void SetRenderThisFrameHBAO(bool render);
    bool renderThisFrameHBAO() const { return _renderThisFrameHBAO; }
    /// Fades the occlusion in.
    Kiln::Routine TweenIntensity();

    /// How many times the picture's size is halved for the occlusion.
    int GetDownsampling() const;
    int GetAoPass() const;
    int GetBlurXPass() const;
    int GetBlurYPass() const { return GetBlurXPass() + 1; }
    int GetFinalPass() const;
    /// The engine only shades forwards.
    static bool IsDeferredShading() { return false; }
    /// Null until it has been enabled.
    const Kiln::Material* Material() const { return _hbaoMaterial.get(); }

    void Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) override;
    bool NeedsDepth(Kiln::Vector2Int size) const override;

    // A change asks for the effects to run again in the next frame, which applies it.
    Kiln::EffectParameter<std::shared_ptr<Kiln::Shader>> hbaoShader;
    Kiln::EffectParameter<Presets> m_Presets;
    Kiln::EffectParameter<GeneralSettings> m_GeneralSettings;
    Kiln::EffectParameter<AOSettings> m_AOSettings;
    Kiln::EffectParameter<ColorBleedingSettings> m_ColorBleedingSettings;
    Kiln::EffectParameter<BlurSettings> m_BlurSettings;
    /// Leaves the picture as it is.
    Kiln::EffectParameter<bool> _EnableBlitOnly = false;
    /// Blurs at the occlusion's size rather than the picture's.
    Kiln::EffectParameter<bool> _blurAtSownSampleSize = true;

private:
    /// The settings that the material and the noise depend on.
    struct MaterialInputs {
        bool operator==(const MaterialInputs&) const = default;

        Quality quality;
        NoiseType noiseType;
        AOSettings ao;
        ColorBleedingSettings colorBleeding;
        BlurSettings blur;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    MaterialInputs CurrentInputs() const;
    Kiln::Vector2Int OcclusionSize(Kiln::Vector2Int picture) const;
    bool IsStale(Kiln::Vector2Int picture) const;
    void CreateMaterial();
    void UpdateMaterialProperties();
    void CreateRandomTexture(int size);
    void RenderHBAO(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination);
    void RenderOcclusion(const std::shared_ptr<Kiln::RenderTexture>& source);

    std::optional<MaterialInputs> m_Applied;
    std::shared_ptr<Kiln::Texture> noiseTex;
    std::shared_ptr<Kiln::Material> _hbaoMaterial;
    /// The occlusion, kept from frame to frame.
    std::shared_ptr<Kiln::RenderTexture> rt;
    Kiln::Ref<Kiln::Camera> _hbaoCamera;
    bool _isAnimating = false;
    bool _renderThisFrameHBAO = false;
};
