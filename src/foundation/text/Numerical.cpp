#include "foundation/text/Numerical.h"

#include <array>
#include <bit>
#include <locale>
#include <stdexcept>

#include <fmt/format.h>

namespace TarvanicStudios::Core::Formatting::Numerical {
namespace {

constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
constexpr int kBitsPerUnit = 10;

char DecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale{""}).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // the user's locale is not installed
    }
}

}  // namespace

std::string ByteCountToSuffix(std::int64_t count) {
    const auto bits = static_cast<std::uint64_t>(count);
    const std::uint64_t magnitude = count < 0 ? 0 - bits : bits;
    const int unit = static_cast<int>(std::bit_width(magnitude | 1) - 1) / kBitsPerUnit;
    const double value =
        unit == 0 ? static_cast<double>(count) : static_cast<double>(count >> (kBitsPerUnit * (unit - 1))) / 1024;

    std::string text = fmt::format("{:.1f} {}", value, kUnits[unit]);
    text[text.find('.')] = DecimalSeparator();
    return text;
}

}  // namespace TarvanicStudios::Core::Formatting::Numerical
