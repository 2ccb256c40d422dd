#pragma once

#include <string>
#include <vector>

#include "foundation/AppMode.h"
#include "foundation/geometry/CameraControllerCache.h"
#include "settings/SettingsEnums.h"

namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

/// Named slots in which a developer keeps views and photo-studio looks, to take the same picture again. Nothing
/// happens outside the "Designer" scene, or for a slot that does not exist.
class ScreenshotCameraToolAsset {
public:
    using AppModeController = TarvanicStudios::Orivale::Behaviours::AppModeController;
    using eAppMode = TarvanicStudios::Orivale::Behaviours::eAppMode;

    struct CameraPropertiesCache : Tarvanic::Orivale::Interaction::CameraControllerCache {
        std::string name;
        eAppMode m_AppMode = eAppMode::Designer;

        // Kept only for the photo studio.
        TarvanicStudios::Features::ApplicationSettings::eEnvironmentMode m_EnvironmentMode{};
        float m_EnvironmentLodLevel = 0;
        bool m_MirrorEnabled = false;
        float m_MirrorIntensity = 0;
        bool m_ShadowStrengthEnabled = false;
        float m_ShadowStrength = 0;
        bool m_TiltShiftEnabled = false;
        TarvanicStudios::Features::ApplicationSettings::eTiltShiftMode m_TiltShiftModeB{};
        float m_TiltShiftBlurArea = 0;
        float m_TiltShiftMaxBlurSize = 0;
        bool m_VignetteEnabled = false;
        bool m_VignetteIsBlack = false;
        float m_VignetteAmount = 0;
        int m_ColourGradingIndex = 0;
        float m_ColourGradingBlend = 0;
    };

    void AddCameraCache() { AddCameraCache(m_index); }
    void AddCameraCache(int index);
    /// Applies the view at once. The look goes into the settings, and shows when the effects next read them.
    void LoadCameraCache() { LoadCameraCache(m_index); }
    void LoadCameraCache(int index);

    int m_index = 0;
    std::vector<CameraPropertiesCache> m_CameraCache;

private:
    bool CanUse(int index) const;
};
