#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Standard Base64, with padding and without line breaks.
namespace TarvanicStudios::Core::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
/// Nothing unless the text is Base64. White space in it is passed over.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace TarvanicStudios::Core::Base64
