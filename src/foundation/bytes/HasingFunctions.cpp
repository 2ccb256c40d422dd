#include "foundation/bytes/HasingFunctions.h"

#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Collection::Mathematics::HasingFunctions {

std::array<std::uint8_t, 16> ConstructByteHash_MD5(Bytes bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("HasingFunctions: MD5 is not available");
    }
    return digest;
}

std::string ConvertByteHashToStringHash(Bytes hash) {
    return fmt::format("{:02X}", fmt::join(hash, ""));
}

std::string ConstructHash_MD5(Bytes bytes) {
    return ConvertByteHashToStringHash(ConstructByteHash_MD5(bytes));
}

std::string ConstructHash_MD5(std::string_view text) {
    return ConstructHash_MD5(Bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Construct_OBXMD5Hash(std::string_view text) {
    return Core::Text::ToLower(ConstructHash_MD5(text));
}

bool VerifyHash_MD5(Bytes bytes, std::string_view hash) {
    return Core::Text::EqualsIgnoringCase(ConstructHash_MD5(bytes), hash);
}

bool VerifyHash_MD5(std::string_view text, std::string_view hash) {
    return Core::Text::EqualsIgnoringCase(ConstructHash_MD5(text), hash);
}

void ValidateHashing_MD5(Bytes bytes) {
    const std::string hash = ConstructHash_MD5(bytes);
    Kiln::Log::Info("ValidateHashing_MD5: {}  {}", Core::Text::Of(VerifyHash_MD5(bytes, hash)), hash);
}

}  // namespace TarvanicStudios::Collection::Mathematics::HasingFunctions
