/*
 * Declares the function that returns the app's name, versions and build date.
 */
#pragma once

#include "settings/BundleIdentityAsset.h"

namespace Orivale::App {

TarvanicStudios::Features::ApplicationSettings::BundleIdentityAsset BuildIdentity();

}  // namespace Orivale::App
