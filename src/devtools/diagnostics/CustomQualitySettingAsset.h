#pragma once

#include "engine/render/QualitySettings.h"

namespace TarvanicStudios::Features::ApplicationSettings {

/// A snapshot of the engine's quality settings. The quality level is held as the kind of shadow that it stands for.
struct CustomQualitySettingAsset {
    enum class eShadowType { None, Hard, Soft };
    enum class eShadowResolution { Low, Medium, High, VeryHigh };

    void SetAssetFromQualitySettings();
    /// The colour spaces are not applied.
    void SetQualitySettingsFromAsset() const;
    /// Logs the engine's present settings beside the quality manager's indices.
    static void LogQualitySettings();

    int m_PixelLightCount = 0;
    int m_MasterTextureLimit = 0;
    Kiln::AnisotropicFiltering m_AnisotropicFiltering{};
    int m_AntiAliasing = 0;
    bool m_SoftVegetation = false;
    eShadowType m_ShadowType{};
    eShadowResolution m_ShadowResolution{};
    Kiln::ShadowProjection m_ShadowProjection{};
    int m_ShadowCascades = 0;
    float m_ShadowDistance = 0;
    int m_BlendWeights = 0;
    int m_VSyncCount = 0;
    float m_LodBias = 0;
    int m_MaximumLODLevel = 0;
    int m_ParticleRaycastBudget = 0;
    int m_MaxQueuedFrames = 0;
    Kiln::ColorSpace m_ActiveColorSpace{};
    Kiln::ColorSpace m_DesiredColorSpace{};
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
