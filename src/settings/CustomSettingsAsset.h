#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QualitySettings.h"
#include "settings/SettingsEnums.h"

namespace TarvanicStudios::Features::ApplicationSettings {

struct FieldInfo;
struct FieldRange;

/// The one configuration record, read and written in place by everything: the user's preferences, the device's caps,
/// the photo studio's look and the flags of the run. Its fields are listed in CustomSettingsFields.inc.
struct CustomSettingsAsset {
#define SECTION(header)
#define SETTING(type, name, initial) type name = initial;
#define SLIDER(type, name, initial, min, max) SETTING(type, name, initial)
#include "settings/CustomSettingsFields.inc"
#undef SECTION
#undef SETTING
#undef SLIDER

    static constexpr std::string_view kTypeName = "CustomSettingsAsset";
    static std::span<const FieldInfo> Fields();
    /// The bounds that a slider field declares, for the controls that set it. The record itself holds no field to them.
    static FieldRange RangeOf(std::string_view field);

    /// Brings a record that an earlier build stored up to date.
    void ModifySettingsForVersion(const std::string& bundleVersion);

    /// Derives the run-time fields, after every load.
    void InitialiseRuntimeSettings();
    void InitPrimitiveSizes();
    /// Sets the target frame rate and the limit of the clamped frame time.
    void InitTimeFactors() const;
    void InitDeviceLangaugeID();
    static std::string LoadUnqiueDeviceID() { return std::string(32, '0'); }

    void SetKilnQualityFromCustomSettings() const;
    void SetCustomSettingsFromKilnQuality();
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
