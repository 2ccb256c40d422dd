#pragma once

#include <string>

#include "settings/CustomSettingsAsset.h"

/// Rates the device and classes its screen, and writes what follows from that into the settings record.
namespace Tarvanic::Orivale::ProjectCapabilities {

using TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset;
using TarvanicStudios::Features::ApplicationSettings::eCompactInterface;
using TarvanicStudios::Features::ApplicationSettings::eDeviceRating;
using TarvanicStudios::Features::ApplicationSettings::ePhysicalSizeDef;

/// Writes the caps of the device's tier.
void SetDeviceSpecificSettings();
/// The tier that `SetDeviceSpecificSettings` last found.
eDeviceRating DeviceRating();
eDeviceRating DetermineDeviceRating();
void ApplySettingsLow(CustomSettingsAsset& settings);
void ApplySettingsMedium(CustomSettingsAsset& settings);
void ApplySettingsHigh(CustomSettingsAsset& settings);

/// Writes the size class and the other facts about the screen.
void CalculatedDeviceSizeProperties();
/// By the screen's height in inches, unless the user has chosen one.
ePhysicalSizeDef GetPhysicalSizeDefinition();
bool IsPhysicallySmallDevice();
bool IsLandscape();
bool IsSmallScreen();
bool IsWideScreen();
bool UseCompactInterface();

std::string GetPhysicalDeviceGallerySceneName();
void SetDeviceTextureQualityForNextScene();

void LogDeviceSpecificSettings();
void LogDevicePhysicalSettings();

}  // namespace Tarvanic::Orivale::ProjectCapabilities
