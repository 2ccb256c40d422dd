#include "app/startup/Services.h"

#include "app/Version.h"
#include "app/kit/Theme.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/CustomLogging.h"
#include "settings/Configuration.h"
#include "settings/CustomSettings.h"

namespace Orivale::App {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset;

CustomSettingsAsset ShippedSettings() {
    CustomSettingsAsset settings;
    settings.HardlimitRefreshRate = -1;  // a limit would halve the speed of every animation on a 60 Hz desktop

    const std::string uploads = Configuration::Current().uploadServer + "/clientAppsUploads/OBXDesigner/";
    settings.ScreenShot_UploadURL = uploads + "uploader.php";
    settings.UploadURL_UploaderFile = uploads + "uploaderFile.php";

    // A raised orbit that builds a large design in about five seconds, and then admires it. The camera catches up only
    // in the steps that add atoms, so the pace comes from long steps and not from a delay between them.
    settings.WatchUseFixedFrameCount = true;
    settings.WatchFixedFrameCount = 60;
    settings.WatchFixedFramerate = 12;
    settings.WatchPerFrameEndDelay = 4;
    settings.WatchPerFrameRotationStep = 24;
    settings.WatchPerFramePitchStep = -1;
    settings.WatchPerFrameStartPan = 45;
    settings.WatchPerFrameStartPitch = 32;
    settings.WatchMinCamDistance = 10;
    return settings;
}

void BuildServices() {
    const Kiln::BuildScope scope;
    Kiln::CreateObject("Logging").AddComponent<TarvanicStudios::Features::Debugging::CustomLogging>();

    auto& settings = Kiln::CreateObject("Settings").AddComponent<CustomSettings>();
    settings.m_CustomSettingsAsset = std::make_shared<const CustomSettingsAsset>(ShippedSettings());
    settings.m_CustomSettingsAssetDefault = settings.m_CustomSettingsAsset;
    settings.m_BundleIdentityAsset = BuildIdentity();
    settings.m_UIColorPresetAssset = Theme::ColorPresets();
    settings.m_SettingsMode = CustomSettings::eSettingsMode::PrefStore;
}

}  // namespace Orivale::App
