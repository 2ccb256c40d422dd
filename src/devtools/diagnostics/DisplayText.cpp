/*
 * Turns engine values into short text for reports, leaving enum names and booleans to the shared
 * text helpers.
 */
#include "devtools/diagnostics/DisplayText.h"

#include <fmt/format.h>

#include "foundation/text/EnumNames.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios {

std::string DisplayText(bool value) {
    return Core::Text::Of(value);
}

std::string DisplayText(const Kiln::Rect& rect) {
    // Each number is rounded to two decimals, so a width of 1.005 or less detail is lost.
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

std::string DisplayText(Kiln::AnisotropicFiltering mode) {
    return Core::EnumName(mode);
}

std::string DisplayText(Kiln::ShadowProjection mode) {
    return Core::EnumName(mode);
}

std::string BlendWeightsText(int bones) {
    // Counts without a name appear as the bare number: 4 gives "FourBones", 3 gives "3".
    return bones == 1 ? "OneBone" : bones == 2 ? "TwoBones" : bones == 4 ? "FourBones" : std::to_string(bones);
}

}  // namespace TarvanicStudios
