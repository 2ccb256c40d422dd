#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Kiln::Gui {
struct Style;
}

namespace TarvanicStudios::Core::KilnSupport {

namespace KilnPlatformHelpers {

bool IsRunningOnMobile();
bool IsRunningOnWeb();
bool IsRunningOnWin();
bool IsRunningOnMac();

}  // namespace KilnPlatformHelpers

namespace KilnSupportFunctions {

void CopyToClipboard(std::string_view text);
/// Each number is followed by a blank.
std::string BuildStringFromIList(std::span<const int> list);
/// The size that an immediate-mode style needs for the text.
Kiln::Vector2 CalcGuiTextSize(const Kiln::Gui::Style& style, std::string_view text);

}  // namespace KilnSupportFunctions

namespace KilnConsoleHelper {

/// The built application has no console of its own to clear.
inline void ClearConsole() {}

}  // namespace KilnConsoleHelper

}  // namespace TarvanicStudios::Core::KilnSupport
