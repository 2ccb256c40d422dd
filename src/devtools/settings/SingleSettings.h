#pragma once

#include "devtools/settings/DevSetting.h"

namespace Tarvanic::Orivale::UI::DevSettings {

/// Overrides the device's tier, and rewrites the caps at once.
class DevSetting_DevicePerformanceRating : public DevSetting {
public:
    DevSetting_DevicePerformanceRating();
};

/// Switches between the native resolution and half of it.
class DevSetting_DeviceResolution : public DevSetting {
public:
    DevSetting_DeviceResolution();
};

/// Overrides the size class, and lays the interface out again.
class DevSetting_DeviceSizeOverride : public DevSetting {
public:
    DevSetting_DeviceSizeOverride();
};

/// Chooses the size of the environment's pictures.
class DevSetting_EnvironmentQuality : public DevSetting {
public:
    DevSetting_EnvironmentQuality();
};

/// Only stores its choice.
class DevSetting_MaterialType : public DevSetting {
public:
    DevSetting_MaterialType();
};

/// Reloads the finish's textures in another format.
class DevSetting_TextureResourceFormat : public DevSetting {
public:
    DevSetting_TextureResourceFormat();
};

/// For the gallery's next loading of thumbnails.
class DevSetting_MipmapThumbnails : public DevSetting {
public:
    DevSetting_MipmapThumbnails();
};

/// Blurs the 3D view behind panels.
class DevSetting_OptimizedBlurControl : public DevSetting {
public:
    DevSetting_OptimizedBlurControl();
};

/// Frees what is no longer used at each change of scene or mode.
class DevSetting_UnloadAssetsBetweenScenes : public DevSetting {
public:
    DevSetting_UnloadAssetsBetweenScenes();
};

/// Logs the source and the target of every image effect.
class DevSetting_EnableEffectLogging : public DevSetting {
public:
    DevSetting_EnableEffectLogging();

    /// Logs those of the next frame only.
    static void EnableImageEffectFrameDebug();
};

/// Shows or hides an object with samples of the finishes.
class DevSetting_ShowMaterialBlueprint : public DevSetting {
public:
    DevSetting_ShowMaterialBlueprint();

    Kiln::Ref<Kiln::SceneObject> m_MaterialBlueprint;

private:
    float m_EnableMaterialExamples = 0;
};

/// Holds one flag, which nothing reads.
class DevSettings_EnableMaterialExamples : public Kiln::Component {
public:
    bool AllowActualUpdates = false;
};

}  // namespace Tarvanic::Orivale::UI::DevSettings
