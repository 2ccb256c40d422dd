/*
 * Fits the app to its device in two independent passes that write into the shared settings record.
 * SetDeviceSpecificSettings picks a rating from a forced choice or from platform and memory, keeps
 * it in m_DeviceRating and writes that tier's caps. CalculatedDeviceSizeProperties classes the
 * screen by inches, pixels and shape and stores the answers. The texture step comes later, at a
 * scene change: it reads the caps and the next scene's name from the record, so both must be there
 * first. Each pass ends by logging what it wrote.
 */
#include "settings/device/ProjectCapabilities.h"

#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "settings/CustomSettings.h"
#include "settings/storage/ObjectToSettings.h"

namespace Tarvanic::Orivale::ProjectCapabilities {
namespace {

using namespace TarvanicStudios::Features::ApplicationSettings;

// Both bounds are exclusive: a screen exactly 3 inches high is already Medium, and one exactly 5
// inches high is Large.
constexpr float m_DeviceHeightSmall = 3;  // inches
constexpr float m_DeviceHeightMedium = 5;

// Reads as Low until SetDeviceSpecificSettings has run.
Kiln::Static<eDeviceRating> m_DeviceRating{eDeviceRating::Low};

// The three ApplySettings functions fill this by position, so a member that is moved or inserted
// here silently shifts their numbers unless their lists change too.
struct Tier {
    int shapes;
    int undoSteps;
    int galleryPreviews;
    int snapshotSize;
    int mirrorSize;
    bool fullQuality;  // of shaders and textures
    eInteractionQuality interaction;
};

// Overwrites every cap it names, so an adjustment to one of them must come after this call.
void Apply(const Tier& tier, CustomSettingsAsset& settings) {
    settings.CapMaxNumberOfPrimitives = tier.shapes;
    settings.CapMaxNumberOfUndo = tier.undoSteps;
    settings.CapGalleryMaxPreviewCache = tier.galleryPreviews;
    settings.CapSubmissionSnapshotDimension = tier.snapshotSize;
    settings.CapIFXMirrorDimensionScene = settings.CapIFXMirrorDimensionPhoto = tier.mirrorSize;
    settings.CapEnableHighQualityShaders = tier.fullQuality;
    // The texture limit is the reverse of full quality: of the three tiers, Low alone switches it
    // on.
    settings.CapEnableMasterTextureLimit = !tier.fullQuality;
    settings.CapCustomAnisotropic =
        tier.fullQuality ? Kiln::AnisotropicFiltering::Enable : Kiln::AnisotropicFiltering::Disable;
    // A user's choice other than Auto beats the tier. On a Low device the tier says Off, yet a
    // user who chose High gets High.
    const auto chosenOr = []<class Enum>(Enum chosen, Enum usual) { return chosen == Enum::Auto ? usual : chosen; };
    settings.CapInteractionQuality = chosenOr(settings.User_InteractionQuality, tier.interaction);
    // No tier has a say here: without a user's choice, the mode is Never on every device.
    settings.CapIFXHBAORefreshMode = chosenOr(settings.User_HBAORefreshMode, IFXRefreshMode::Never);
}

// Pixels divided by dots per inch: 960 pixels at 320 DPI make 3 inches.
float HeightInInches() {
    return Kiln::Screen::Size().y / Kiln::Screen::Dpi();
}

// Looks the fields up by their names in the settings' field table. A name that is missing there or
// marked private yields no value, and value() then throws, so a renamed field must be renamed in
// the lists below as well.
std::string ListFields(std::initializer_list<const char*> names) {
    std::string lines;
    for (const char* name : names) {
        lines += fmt::format("{}: {}\n", name,
                             ToString(ObjectToSettings::GetFieldValueByName(CustomSettings::Settings(), name).value()));
    }
    return lines;
}

}  // namespace

void SetDeviceSpecificSettings() {
    CustomSettingsAsset& settings = CustomSettings::Settings();
    // The rating is stored before the branch, so DeviceRating and the log report what was
    // determined, even when an unknown rating ends up with the Low caps.
    switch (*m_DeviceRating = DetermineDeviceRating()) {
        case eDeviceRating::High: ApplySettingsHigh(settings); break;
        case eDeviceRating::Medium: ApplySettingsMedium(settings); break;
        default:
            Kiln::Log::Error("SetDeviceSpecificSettings: Unknown Rating: {} Defaulting to Low",
                             TarvanicStudios::Core::EnumName(*m_DeviceRating));
            [[fallthrough]];
        case eDeviceRating::Low: ApplySettingsLow(settings);
    }
    // Must follow the tier, which has just set this mode from the user's choice or to Never.
    // Watching the construction overrides both.
    if (settings.WatchConstruction) settings.CapIFXHBAORefreshMode = IFXRefreshMode::Always;
    LogDeviceSpecificSettings();
}

eDeviceRating DeviceRating() {
    return *m_DeviceRating;
}

// Tests run from the strongest claim to the weakest: a forced rating, then the platform, then
// memory. One short memory is enough for Low, but High needs both to be large. With 2048 MB of
// system and 128 MB of graphics memory the result is Low; with 1024 and 256 it is Medium, because
// 1024 is under 1032.
eDeviceRating DetermineDeviceRating() {
    if (const auto forced = CustomSettings::Settings().CustomDeviceRating; forced != eDeviceRating::Auto) return forced;
    const Kiln::Device& device = Kiln::Device::Current();
    // Android players get Medium whatever their memory; only a forced rating changes that.
    if (device.kind == Kiln::PlatformKind::AndroidPlayer) return eDeviceRating::Medium;
    if (device.systemMemoryMegabytes < 520 || device.graphicsMemoryMegabytes < 130) return eDeviceRating::Low;
    if (device.systemMemoryMegabytes >= 1032 && device.graphicsMemoryMegabytes >= 256) return eDeviceRating::High;
    return eDeviceRating::Medium;
}

void ApplySettingsLow(CustomSettingsAsset& settings) {
    Apply({1536, 8, 16, 1024, 512, false, eInteractionQuality::Off}, settings);
}

void ApplySettingsMedium(CustomSettingsAsset& settings) {
    Apply({2048, 16, 24, 1024, 1024, true, eInteractionQuality::Off}, settings);
}

void ApplySettingsHigh(CustomSettingsAsset& settings) {
    Apply({4096, 32, 48, 2048, 2048, true, eInteractionQuality::High}, settings);
}

// The order matters at one point: UseCompactInterface reads the stored DevicePhysicalSizeDef, so
// the size class has to be written before it is called.
void CalculatedDeviceSizeProperties() {
    CustomSettingsAsset& settings = CustomSettings::Settings();
    settings.DevicePhysicalSizeDef = GetPhysicalSizeDefinition();
    settings.DeviceIsPhysciallySmall = IsPhysicallySmallDevice();
    settings.DeviceIsLandscape = IsLandscape();
    settings.DeviceIsSmallResolution = IsSmallScreen();
    settings.DeviceIsWideScreen = IsWideScreen();
    settings.DeviceUseCompactInterface = UseCompactInterface();
    LogDevicePhysicalSettings();
}

// Measuring yields Small, Medium or Large. SmallColumn and MediumBig come about only when the
// user's setting forces them.
ePhysicalSizeDef GetPhysicalSizeDefinition() {
    if (const auto forced = CustomSettings::Settings().User_ForceDeviceSize; forced != ePhysicalSizeDef::Auto)
        return forced;
    if (HeightInInches() < m_DeviceHeightSmall) return ePhysicalSizeDef::Small;
    return HeightInInches() < m_DeviceHeightMedium ? ePhysicalSizeDef::Medium : ePhysicalSizeDef::Large;
}

bool IsPhysicallySmallDevice() {
    return GetPhysicalSizeDefinition() == ePhysicalSizeDef::Small;
}

// A square screen does not count as landscape.
bool IsLandscape() {
    return Kiln::Screen::Width() > Kiln::Screen::Height();
}

bool IsSmallScreen() {
    return Kiln::Screen::Height() < 800;
}

// A 3:2 screen, at 1.5, is wide; a 4:3 screen, at 1.33, is not. A portrait screen stays below 1.
bool IsWideScreen() {
    return Kiln::Screen::Size().x / Kiln::Screen::Size().y > 1.45f;
}

// On Auto, every size class but Large gets the compact interface. The class comes from the record,
// not from a new measurement, so it is as old as the last CalculatedDeviceSizeProperties.
bool UseCompactInterface() {
    const CustomSettingsAsset& settings = CustomSettings::Settings();
    if (settings.User_UseCompactInterface == eCompactInterface::Auto)
        return settings.DevicePhysicalSizeDef != ePhysicalSizeDef::Large;
    return settings.User_UseCompactInterface == eCompactInterface::Yes;
}

std::string GetPhysicalDeviceGallerySceneName() {
    switch (GetPhysicalSizeDefinition()) {
        case ePhysicalSizeDef::Small: return "GalleryCached_DeviceSmallTwoColumn";
        case ePhysicalSizeDef::Large: return "GalleryCached_DeviceLarge";
        case ePhysicalSizeDef::SmallColumn: return "GalleryCached_DeviceSmallOneColumn";
        case ePhysicalSizeDef::MediumBig: return "GalleryCached_DeviceMedium48";
        default:
            Kiln::Log::Warning("GetPhysicalDeviceGallerySceneName: DevicePhysicalSizeDef is Unknown - AUTO");
            [[fallthrough]];
        case ePhysicalSizeDef::Medium: return "GalleryCached_DeviceMedium40";
    }
}

// Needs NextSceneName to be set already. The texture limit holds for the Designer scene alone, and
// any other scene puts it back to 0; the anisotropic setting applies to all scenes.
void SetDeviceTextureQualityForNextScene() {
    const CustomSettingsAsset& settings = CustomSettings::Settings();
    const bool limited = settings.NextSceneName == "Designer" && settings.CapEnableMasterTextureLimit;
    Kiln::QualitySettings::Get().masterTextureLimit = limited ? settings.CustomMasterTextureLimit : 0;
    Kiln::QualitySettings::Get().anisotropicFiltering = settings.CapCustomAnisotropic;
}

void LogDeviceSpecificSettings() {
    const Kiln::Device& device = Kiln::Device::Current();
    Kiln::Log::Warning(
        "ProjectCapabilities_SetDeviceSpecificSettings:  Rating: {}  System: {}   Graphics: {}\n\n{}",
        TarvanicStudios::Core::EnumName(*m_DeviceRating), device.systemMemoryMegabytes, device.graphicsMemoryMegabytes,
        ListFields({"CapSubmissionSnapshotDimension", "CapGalleryMaxPreviewCache", "CapMaxNumberOfPrimitives",
                    "CapEnableHighQualityShaders", "CapEnableMasterTextureLimit", "CapCustomAnisotropic",
                    "CapIFXMirrorDimensionScene", "CapIFXMirrorDimensionPhoto", "CapMaxNumberOfUndo",
                    "CapInteractionQuality", "CapIFXHBAORefreshMode"}));
}

void LogDevicePhysicalSettings() {
    Kiln::Log::Warning("ProjectCapabilities_DevicePhysicalSettings:\n{}PhysicalSize: {}  Height: {} DPI: {}",
                       ListFields({"DevicePhysicalSizeDef", "DeviceIsLandscape", "DeviceIsPhysciallySmall",
                                   "DeviceIsSmallResolution", "DeviceIsWideScreen", "DeviceUseCompactInterface"}),
                       HeightInInches(), Kiln::Screen::Height(), Kiln::Screen::Dpi());
}

}  // namespace Tarvanic::Orivale::ProjectCapabilities
