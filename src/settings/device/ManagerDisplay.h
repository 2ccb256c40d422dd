#pragma once

#include "engine/platform/Screen.h"

/// Keeps the display settings within what the screen can do, and applies them.
namespace TarvanicStudios::Managers::ManagerDisplay {

enum class eScreenSizeFormat { Native, Half, Quarter, Eight, User };

/// As it was when first asked for, so that fractions of it stay fractions of the true size.
const Kiln::Resolution& NativeResolution();
Kiln::Resolution FindNativeResolution();

void ValidateSettings();
void ForceScreenResolution();
/// Draws on every second refresh of a display that is faster than the limit in the settings.
void HardlimitRefreshRate();

/// By size alone.
bool DoesResolutionMatchScreen(const Kiln::Resolution& a);
inline bool DoResolutionsMatch(const Kiln::Resolution& a, const Kiln::Resolution& b) {
    return a == b;
}

}  // namespace TarvanicStudios::Managers::ManagerDisplay
