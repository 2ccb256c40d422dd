/*
 * Converts between UTF-8 and UTF-16 with the standard codecvt facet, and packs the units into
 * little-endian file bytes or unpacks them. Both directions allocate for the worst case first,
 * then keep just the part up to where the facet stopped writing.
 */
#include "foundation/text/Utf16.h"

#include <locale>

namespace TarvanicStudios::Core::Utf16 {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
// A single unit needs at most 3 bytes, and a surrogate pair needs 4 for its two units, so the
// buffer cannot be too small.
constexpr std::size_t kMostBytesPerUnit = 3;

const auto& Converter() {
    return std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic());
}

std::string ToUtf8(std::u16string_view units) {
    std::u8string bytes(units.size() * kMostBytesPerUnit, 0);
    std::mbstate_t state{};
    const char16_t* read = nullptr;
    char8_t* written = nullptr;
    Converter().out(state, units.data(), units.data() + units.size(), read, bytes.data(), bytes.data() + bytes.size(),
                    written);
    return {bytes.data(), written};
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    const std::u8string bytes{text.begin(), text.end()};
    // One unit per byte is enough: a 4-byte character becomes two units, and shorter ones become
    // one.
    std::u16string units(bytes.size(), 0);
    std::mbstate_t state{};
    const char8_t* read = nullptr;
    char16_t* written = nullptr;
    Converter().in(state, bytes.data(), bytes.data() + bytes.size(), read, units.data(), units.data() + units.size(),
                   written);
    return {units.data(), written};
}

std::vector<std::uint8_t> EncodeFile(std::string_view text) {
    std::vector<std::uint8_t> file;
    for (const char16_t unit : kByteOrderMark + FromUtf8(text)) {
        // Low byte first, so the mark is written as FF FE and 'A' as 41 00.
        file.push_back(static_cast<std::uint8_t>(unit));
        file.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return file;
}

std::string DecodeFile(std::span<const std::uint8_t> file) {
    std::u16string units;
    // An odd last byte has no partner and is ignored.
    for (std::size_t i = 0; i + 1 < file.size(); i += 2) units += static_cast<char16_t>(file[i] | file[i + 1] << 8);
    return ToUtf8(std::u16string_view{units}.substr(units.starts_with(kByteOrderMark) ? 1 : 0));
}

}  // namespace TarvanicStudios::Core::Utf16
