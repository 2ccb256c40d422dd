#include "settings/CustomSettings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "foundation/paths/KilnSupport.h"
#include "foundation/time/UniversalDateTime.h"
#include "settings/device/ManagerDisplay.h"
#include "settings/device/ProjectCapabilities.h"
#include "settings/storage/ObjectToSettings.h"

namespace TarvanicStudios::Features::ApplicationSettings {
namespace {

namespace ManagerDisplay = Managers::ManagerDisplay;
namespace ProjectCapabilities = Tarvanic::Orivale::ProjectCapabilities;

Kiln::Static<Kiln::Ref<CustomSettings>> m_Instance;
Kiln::Static<CustomSettingsAsset> m_StaticCustomSettingsAsset;

void RateDevice() {
    ProjectCapabilities::SetDeviceSpecificSettings();
    ProjectCapabilities::CalculatedDeviceSizeProperties();
}

}  // namespace

CustomSettings* CustomSettings::Instance() {
    return *m_Instance;
}

CustomSettingsAsset& CustomSettings::Settings() {
    return *m_StaticCustomSettingsAsset;
}

const std::string& CustomSettings::uniqueDeviceIDCurrent() {
    static const std::string id = CustomSettingsAsset::LoadUnqiueDeviceID();
    return id;
}

void CustomSettings::OnCreate() {
    if (Instance()) {
        Kiln::Destroy(Object());
    } else {
        BecomeInstance();
    }
    RateDevice();
}

void CustomSettings::BecomeInstance() {
    *m_Instance = this;
    Kiln::KeepAcrossScenes(Object());
    if (!Core::KilnSupport::KilnPlatformHelpers::IsRunningOnWin()) {
        Kiln::Log::Warning("CustomSettings_Running not on Windows so forcing use of PrefStore");
        m_SettingsMode = eSettingsMode::PrefStore;
    }
    if (m_CustomSettingsAsset) Settings() = *m_CustomSettingsAsset;
    LoadSettings("OnCreate");
    if (std::exchange(Settings().OnLoadSetDisplay, false)) {
        SaveSettings("OnLoadSetDisplay");
        ManagerDisplay::ForceScreenResolution();
    }
    if (Settings().HardlimitRefreshRate != -1) ManagerDisplay::HardlimitRefreshRate();
}

void CustomSettings::LoadSettings(std::string_view /*caller*/) {
    Import();
    Settings().ModifySettingsForVersion(m_BundleIdentityAsset.BundleVersion);
    Settings().InitialiseRuntimeSettings();
    ManagerDisplay::ValidateSettings();
    m_RequiresInspectorRefresh = true;
}

void CustomSettings::SaveSettings(std::string_view /*caller*/) {
    Export(Settings());
}

void CustomSettings::ResetToDefaults() {
    if (!m_CustomSettingsAssetDefault) {
        return Kiln::Log::Warning("CustomSettings_ResetToDefaults: Fail due to Null. Settings: {}   Defaults: {}",
                                  CustomSettingsAsset::kTypeName, "null");
    }
    DeleteSettings();
    CustomSettingsAsset defaults = *m_CustomSettingsAssetDefault;
    Export(defaults);
    LoadSettings("ResetToDefaults");
    RateDevice();  // the shape cap is stored too, and its default is the lowest tier's
}

void CustomSettings::DeleteSettings() const {
    if (m_SettingsMode == eSettingsMode::PrefStore) {
        ObjectToSettings::DeleteAllPrefStore();
    } else {
        ObjectToSettings::DeleteIniFile(m_PathFileName);
    }
}

void CustomSettings::LogSettings() {
    ObjectToSettings::LogObjectToConsole(Settings(), "Current Settings");
}

bool CustomSettings::UsesPrefStore() {
    if (Kiln::Device::Current().IsMobile()) m_SettingsMode = eSettingsMode::PrefStore;
    return m_SettingsMode == eSettingsMode::PrefStore;
}

void CustomSettings::Import() {
    if (!UsesPrefStore()) return ObjectToSettings::ImportObjectFromIniFile(Settings(), m_PathFileName, m_Debug);
    // Each failure drops one key, so this ends, and a bad value costs no other field.
    for (;;) {
        try {
            return ObjectToSettings::ImportObjectFromPrefStore(Settings(), m_Debug);
        } catch (const IniFileException& error) {
            Kiln::Log::Error("CustomSettings: LoadSettings: {}", error.what());
            Kiln::Preferences::Remove(error.StoreKey());
        }
    }
}

void CustomSettings::Export(CustomSettingsAsset& record) {
    record.LastSettingsSavePoint = Core::Formatting::UniversalDateTime::GetTimeStamp_YMD_HMS();
    if (UsesPrefStore()) {
        ObjectToSettings::ExportObjectToPrefStore(record, m_Debug);
    } else {
        ObjectToSettings::ExportObjectToIniFile(record, m_PathFileName, m_Debug);
    }
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
