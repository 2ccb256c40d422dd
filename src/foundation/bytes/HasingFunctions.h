#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// MD5, which the design format and the competition server ask for. It finds damage; it proves nothing about a sender.
namespace TarvanicStudios::Collection::Mathematics::HasingFunctions {

using Bytes = std::span<const std::uint8_t>;

std::array<std::uint8_t, 16> ConstructByteHash_MD5(Bytes bytes);

/// These three give upper-case hexadecimal.
std::string ConvertByteHashToStringHash(Bytes hash);
std::string ConstructHash_MD5(Bytes bytes);
std::string ConstructHash_MD5(std::string_view text);
/// In lower case, for submissions.
std::string Construct_OBXMD5Hash(std::string_view text);

/// The hash may be in either case.
bool VerifyHash_MD5(Bytes bytes, std::string_view hash);
bool VerifyHash_MD5(std::string_view text, std::string_view hash);
/// Logs whether the bytes pass against their own hash.
void ValidateHashing_MD5(Bytes bytes);

}  // namespace TarvanicStudios::Collection::Mathematics::HasingFunctions
