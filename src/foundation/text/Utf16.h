#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 texts to and from UTF-16. A conversion ends at the first malformed character.
namespace TarvanicStudios::Core::Utf16 {

std::u16string FromUtf8(std::string_view text);

/// Little-endian, after a byte-order mark.
std::vector<std::uint8_t> EncodeFile(std::string_view text);
/// Little-endian; the byte-order mark may be missing.
std::string DecodeFile(std::span<const std::uint8_t> file);

}  // namespace TarvanicStudios::Core::Utf16
