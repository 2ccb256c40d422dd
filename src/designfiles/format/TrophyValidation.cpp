/*
 * Recognises design bytes by the identifier at their front and hands back the version byte that
 * follows it. The current identifier brings a checksum test over the whole data, while the legacy
 * one is accepted without. Base64 text has a separate check that needs nothing but its length.
 */
#include "designfiles/format/TrophyValidation.h"

#include <vector>

#include "designfiles/format/ByteReader.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "engine/core/Log.h"
#include "foundation/bytes/Base64.h"
#include "foundation/bytes/HasingFunctions.h"

namespace Tarvanic::Orivale::IO::TrophyValidation {

namespace HasingFunctions = TarvanicStudios::Collection::Mathematics::HasingFunctions;

eImportErrors ValidateFileFormatIdentifier(std::span<const std::uint8_t> data, std::uint8_t& version,
                                           std::string_view oldIdentifier, std::string_view newIdentifier) {
    constexpr std::size_t kShortestFile = 32;
    if (data.size() < kShortestFile) {
        Kiln::Log::Warning("TrophyBinaryImport: ValidateFileFormatIdentifier: Cannot load file, not enough bytes: {}",
                           data.size());
        return eImportErrors::DataTooShort;
    }
    ByteReader current(data, false), legacy(data, false);
    // Each identifier gets a reader of its own, so that the version byte is taken from directly
    // behind the one that matched. Both texts are read up front because the final warning prints
    // both.
    const std::string asCurrent = current.Text(newIdentifier.size()), asLegacy = legacy.Text(oldIdentifier.size());
    if (asCurrent == newIdentifier) {
        const eImportErrors checked = ValidateCheckSum(data);
        if (checked == eImportErrors::Success) version = current.Byte();
        return checked;
    }
    if (asLegacy == oldIdentifier) {
        version = legacy.Byte();
        return eImportErrors::Success;
    }
    Kiln::Log::Warning(
        "TrophyBinaryImport: ValidateFileFormatIdentifier: Cannot load file, incorrect format identifier: {} or {}",
        asLegacy, asCurrent);
    return eImportErrors::IncorrectFileFormat;
}

eImportErrors ValidateCheckSum(std::span<const std::uint8_t> data) {
    const auto trailer = data.last(std::min(data.size(), DesignFormat::kChecksumSize));
    const std::string stored = HasingFunctions::ConvertByteHashToStringHash(trailer);
    // The vector starts as zeros and only the part before the trailer is copied in, so the
    // checksum's place is blank, as it was when the exporter computed the hash. The trailer is
    // taken from the very end, so extra bytes after a valid checksum make the test fail.
    std::vector<std::uint8_t> blanked(data.size());
    std::ranges::copy(data.first(data.size() - trailer.size()), blanked.begin());
    if (HasingFunctions::VerifyHash_MD5(blanked, stored)) return eImportErrors::Success;
    Kiln::Log::Warning("TrophyBinaryImport: ValidateCheckSum: Hash failure: {} data Length: {}", stored, data.size());
    return eImportErrors::CheckSumFail;
}

eImportErrors ValidateBase64Data(std::size_t length) {
    // Zero must be tested first, as 0 % 4 is 0 and would pass below. A length of 10 leaves 2 and
    // is refused, while 12 passes whatever its characters are.
    if (length == 0) {
        Kiln::Log::Warning("TrophyValidation: ValidateBase64Data: Cannot load file, TrophyDesign is empty");
        return eImportErrors::Base64Empty;
    }
    if (length % 4 != 0) {
        Kiln::Log::Warning(
            "TrophyValidation: ValidateBase64Data: Cannot load file, Base64 string is not modulus of 4  - Corrupted "
            "File?{}",
            length);
        return eImportErrors::Base64ModulusFail;
    }
    return eImportErrors::Success;
}

void CompareBase64() {
    for (const auto& [name, text] :
         {std::pair{"testA", "T0JYCgAAAQAAAAAAAAAAAAAALwAAAEYCBwAAAQAA//8AAAAAAAAAAAAAAAAAAEOH"},
          std::pair{"testB", "T0JYCgAAAQAAAAAAAAAAAAAALwAAAEYCCAAAAQAA//8AAD+AAAAAAAAAAAAAAEOH"}}) {
        static_cast<void>(ExportTrophyToFile::ExportTrophyToBinaryFile(
            name, TarvanicStudios::Core::Base64::Decode(text).value()));  // it logs a failure
    }
}

}  // namespace Tarvanic::Orivale::IO::TrophyValidation
