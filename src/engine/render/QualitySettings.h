#pragma once

#include <span>
#include <string_view>

#include "engine/core/Watched.h"

namespace Kiln {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowProjection { CloseFit, StableFit };
enum class ColorSpace { Gamma, Linear };

/// A named kind of shadow.
struct QualityLevel {
    std::string_view name;
    /// 0 for no shadows.
    int shadowMapSize;
    bool softShadows;
};

struct QualitySettings {
    static QualitySettings& Get();
    static std::span<const QualityLevel> Levels();

    /// The level at `level`, clamped into the list.
    const QualityLevel& CurrentLevel() const;

    /// Watched, as is the sampling: a change asks for the next frame.
    Watched<int> level = 7;
    /// Samples per pixel on the screen; 0 for none.
    Watched<int> antiAliasing = 4;
    /// Vertical blanks per frame; 0 for no wait.
    int vSyncCount = 1;

    // The renderer has no use for the rest, which is only kept and shown.
    float shadowDistance = 40;
    int shadowCascades = 1;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    int masterTextureLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    int pixelLightCount = 1;
    int blendWeights = 2;
    int particleRaycastBudget = 64;
    bool softVegetation = false;
    float lodBias = 1;
    int maximumLodLevel = 0;
    int maxQueuedFrames = 2;
    ColorSpace colorSpace = ColorSpace::Linear;
};

}  // namespace Kiln
