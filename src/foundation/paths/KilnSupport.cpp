#include "foundation/paths/KilnSupport.h"

#include "engine/imgui/Controls.h"
#include "engine/platform/Platform.h"

namespace TarvanicStudios::Core::KilnSupport {

using enum Kiln::PlatformKind;

bool KilnPlatformHelpers::IsRunningOnMobile() {
    return Kiln::Device::Current().IsMobile();
}

bool KilnPlatformHelpers::IsRunningOnWeb() {
    return Kiln::Device::Current().kind == WebPlayer;
}

bool KilnPlatformHelpers::IsRunningOnWin() {
    return Kiln::Device::Current().kind == WindowsEditor || Kiln::Device::Current().kind == WindowsPlayer;
}

bool KilnPlatformHelpers::IsRunningOnMac() {
    return Kiln::Device::Current().kind == MacEditor || Kiln::Device::Current().kind == MacPlayer;
}

void KilnSupportFunctions::CopyToClipboard(std::string_view text) {
    Kiln::Platform::Current().SetClipboardText(text);
}

std::string KilnSupportFunctions::BuildStringFromIList(std::span<const int> list) {
    std::string text;
    for (const int number : list) text += std::to_string(number) + ' ';
    return text;
}

Kiln::Vector2 KilnSupportFunctions::CalcGuiTextSize(const Kiln::Gui::Style& style, std::string_view text) {
    return Kiln::Gui::NaturalSize(std::string(text), style);
}

}  // namespace TarvanicStudios::Core::KilnSupport
