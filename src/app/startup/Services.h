#pragma once

#include "settings/CustomSettingsAsset.h"

namespace Orivale::App {

/// The settings of a first run, which a reset also returns to.
TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset ShippedSettings();

/// The log capture and the settings, for any scene. Those of the first scene last for the whole run; a later scene's
/// rate the device again and go.
void BuildServices();

}  // namespace Orivale::App
