#include "foundation/bytes/Base64.h"

#include <algorithm>
#include <climits>

#include <openssl/evp.h>

namespace TarvanicStudios::Core::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library reads padding anywhere as zeros and trims some other characters, so those are checked here.
    const std::size_t end = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - end;
    const bool onlyDigits = std::all_of(digits.data(), digits.data() + end, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '/' && c <= '9') || c == '+';
    });
    if (!onlyDigits || padding > 2 || digits.size() % 4 != 0 || digits.size() > INT_MAX) return std::nullopt;

    std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                    static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace TarvanicStudios::Core::Base64
