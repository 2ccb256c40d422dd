#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/ExecutionOrder.h"
#include "settings/BundleIdentityAsset.h"
#include "settings/CustomSettingsAsset.h"

namespace Tarvanic::Orivale::UI {
struct UIColorPresetsAsset;
}

namespace TarvanicStudios::Features::ApplicationSettings {

/// Loads and saves the settings for the whole run. The first one survives scene changes; a later one rates the device
/// again and destroys its own object.
class CustomSettings : public Kiln::Component {
public:
    enum class eSettingsMode { PrefStore, WindowsIni };

    /// Null until the first one wakes.
    static CustomSettings* Instance();
    /// The working record. Before anything is loaded it holds the defaults of its table.
    static CustomSettingsAsset& Settings();
    /// Sent with developer uploads.
    static const std::string& uniqueDeviceIDCurrent();

    /// Modal flows set the lock to keep auto-save, notices and the profilers quiet.
    static void LockdownAppInteraction(bool locked) { Settings().AppInteractionIsLocked = locked; }

    /// `caller` only documents the call.
    void LoadSettings(std::string_view caller);
    void SaveSettings(std::string_view caller);
    /// Every stored field returns to its default; the run-time fields stay.
    void ResetToDefaults();
    void DeleteSettings() const;
    static void LogSettings();
    static void SettingsInitialiseRuntimeSettings() { Settings().InitialiseRuntimeSettings(); }

    int ExecutionOrder() const override { return ExecutionIndex::kCustomSettings; }

    /// What the working record starts as.
    std::shared_ptr<const CustomSettingsAsset> m_CustomSettingsAsset;
    std::shared_ptr<const CustomSettingsAsset> m_CustomSettingsAssetDefault;
    BundleIdentityAsset m_BundleIdentityAsset;
    std::shared_ptr<Tarvanic::Orivale::UI::UIColorPresetsAsset> m_UIColorPresetAssset;
    std::string m_PathFileName = "/../_ProjectConfiguration.ini";
    eSettingsMode m_SettingsMode = eSettingsMode::WindowsIni;
    bool m_Debug = false;
    bool m_RequiresInspectorRefresh = false;

private:
    void OnCreate() override;

    void BecomeInstance();
    bool UsesPrefStore();
    void Import();
    void Export(CustomSettingsAsset& record);
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
