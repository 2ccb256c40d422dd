#pragma once

#include "engine/core/Math.h"
#include "settings/SettingsEnums.h"

/// The screens that device emulation can stand in for.
namespace Tarvanic::Orivale::UI::Layout::PixelsPerInchLookUp {

using TarvanicStudios::Features::ApplicationSettings::ePPIPerDevice;

/// 100 for an unknown device.
float GetPixelsPerInch(ePPIPerDevice device);
/// The long side and the short side. The desktop's is the present screen, an unknown device's 1024 by 768.
Kiln::Vector2 GetDeviceSize(ePPIPerDevice device);

}  // namespace Tarvanic::Orivale::UI::Layout::PixelsPerInchLookUp
