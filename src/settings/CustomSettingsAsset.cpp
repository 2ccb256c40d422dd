#include "settings/CustomSettingsAsset.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "foundation/time/TimeEx.h"
#include "settings/device/ManagerGraphicsQuality.h"
#include "settings/storage/FieldTable.h"

namespace TarvanicStudios::Features::ApplicationSettings {

namespace Quality = Managers::ManagerGraphicsQuality;
namespace TimeEx = Core::Utilities::TimeEx;

std::span<const FieldInfo> CustomSettingsAsset::Fields() {
    static const std::vector<FieldInfo> table = [] {
        std::vector<FieldInfo> fields;
        std::string_view pendingHeader;
#define SECTION(header) pendingHeader = header;
#define FIELD(type, name, ...) \
    fields.push_back(Field<&CustomSettingsAsset::name>(#name, #type, __VA_ARGS__, std::exchange(pendingHeader, {})));
#define SETTING(type, name, initial) FIELD(type, name, std::nullopt)
#define SLIDER(type, name, initial, min, max) FIELD(type, name, FieldRange{min, max})
#include "settings/CustomSettingsFields.inc"
        return fields;
    }();
    return table;
}

FieldRange CustomSettingsAsset::RangeOf(std::string_view field) {
    const auto fields = Fields();
    const auto found = std::ranges::find(fields, field, &FieldInfo::name);
    if (found == fields.end() || !found->range) throw std::invalid_argument(fmt::format("{} is no slider", field));
    return *found->range;
}

void CustomSettingsAsset::ModifySettingsForVersion(const std::string& bundleVersion) {
    if (IFX_EnvironmentMode == eEnvironmentMode::Image) IFX_EnvironmentMode = eEnvironmentMode::Grid;
    if (std::exchange(LastAppVersion, bundleVersion) != bundleVersion) UISafeBorder = 0;
}

void CustomSettingsAsset::InitialiseRuntimeSettings() {
    InitPrimitiveSizes();
    InitTimeFactors();
    InitDeviceLangaugeID();
}

void CustomSettingsAsset::InitPrimitiveSizes() {
    constexpr float kMiddle = 0.585f;  // makes a cube's edge one unit
    AtomPrimitiveSizes = {kMiddle * 0.5f, kMiddle * 0.75f, kMiddle, kMiddle * 1.5f, kMiddle * 2};
    AtomPrimitiveSizeIndex = std::clamp(AtomPrimitiveSizeIndex, 0, static_cast<int>(AtomPrimitiveSizes.size()) - 1);
    AtomPrimitiveScalar = Kiln::Vector3(AtomPrimitiveSizes[AtomPrimitiveSizeIndex]);
}

void CustomSettingsAsset::InitTimeFactors() const {
    const bool mobile = Kiln::Device::Current().IsMobile();
    Kiln::Application::SetTargetFrameRate(mobile ? TargetFramerate : -1);
    TimeEx::SetForceFixedFramerate(false);
    TimeEx::LimitToFrameRate(mobile ? TargetFramerate : Kiln::Screen::CurrentResolution().refreshRate);
}

void CustomSettingsAsset::InitDeviceLangaugeID() {
    const Kiln::Device& device = Kiln::Device::Current();
    DeviceLangaugeID = device.IsMobile() ? device.languageCode : "Desktop_" + device.languageName;
    DeviceRegionID = device.IsMobile() ? device.regionCode : DeviceLangaugeID;
}

void CustomSettingsAsset::SetKilnQualityFromCustomSettings() const {
    Kiln::QualitySettings::Get().level = KilnQualityLevelIndex;
    if (AntiAliasingIsEditable) Quality::SetAntiAliasingIndex(AntiAliasingIndex);
    Quality::SetMasterTextureLimitIndex(TextureQualityIndex);
    Quality::SetAnisotropicIndex(AnisotropicIndex);
    Quality::SetVSyncCountIndex(SyncIndex);
    Quality::SetShadowCascadesIndex(CascadesIndex);
    Quality::SetShadowProjectionIndex(ShadowProjectionIndex);
    Quality::SetShadowDistance(ShadowDistance);
    Quality::SetBlendWeightsIndex(BlendWeightIndex);
    Quality::SetRayCastBudgetIndex(RayCastBudgetIndex);
    Quality::SetPixelLightsIndex(PerPixelLights);
}

void CustomSettingsAsset::SetCustomSettingsFromKilnQuality() {
    KilnQualityLevelIndex = Kiln::QualitySettings::Get().level;
    AntiAliasingIndex = Quality::antiAliasingIndex();
    TextureQualityIndex = Quality::masterTextureLimitIndex();
    AnisotropicIndex = Quality::anisotropicIndex();
    SyncIndex = Quality::vSyncCountIndex();
    CascadesIndex = Quality::shadowCascadesIndex();
    ShadowProjectionIndex = Quality::shadowProjectionIndex();
    ShadowDistance = Quality::shadowDistance();
    BlendWeightIndex = Quality::blendWeightsIndex();
    RayCastBudgetIndex = Quality::rayCastBudgetIndex();
    PerPixelLights = Quality::pixelLightsIndex();
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
