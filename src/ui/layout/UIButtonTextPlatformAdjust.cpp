/*
 * Picks one of three font sizes for a label from the device settings, on creation and again
 * whenever the object is enabled.
 */
#include "ui/layout/UIButtonTextPlatformAdjust.h"

#include "engine/canvas/graphics/Label.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI {

using namespace TarvanicStudios::Features::ApplicationSettings;

void UIButtonTextPlatformAdjust::SetFontSize() const {
    if (!Object().IsActive()) return;
    const CustomSettingsAsset& settings = CustomSettings::Settings();
    const bool isSmall = settings.DevicePhysicalSizeDef == ePhysicalSizeDef::Small ||
                         settings.DevicePhysicalSizeDef == ePhysicalSizeDef::SmallColumn;
    // A small device counts only in the compact interface: 36 if small, 32 if not, and 24 without
    // it.
    const float compactSize = isSmall ? 36 : 32;
    GetComponent<Kiln::Label>()->SetFontSize(settings.DeviceUseCompactInterface ? compactSize : 24);
}

}  // namespace Tarvanic::Orivale::UI
