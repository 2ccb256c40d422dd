/*
 * Fills in the app's identity at compile time: ORIVALE_VERSION serves all three version fields,
 * and __DATE__ is the day this compiled.
 */
#include "app/Version.h"

namespace Orivale::App {

TarvanicStudios::Features::ApplicationSettings::BundleIdentityAsset BuildIdentity() {
    return {.ProductName = "Orivale",
            .BundleVersion = ORIVALE_VERSION,
            .BuildDate = __DATE__,
            .KilnVersion = ORIVALE_VERSION,
            .DisplayVersion = ORIVALE_VERSION};
}

}  // namespace Orivale::App
