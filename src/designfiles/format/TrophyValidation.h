#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "designfiles/format/DesignFormat.h"
#include "designfiles/format/ImportErrors.h"

/// The checks that design bytes pass before a reader sees them. Each refusal logs one warning.
namespace Tarvanic::Orivale::IO::TrophyValidation {

/// Checks the length, the identifier and, where the identifier promises one, the checksum. `version` is set on success.
eImportErrors ValidateFileFormatIdentifier(std::span<const std::uint8_t> data, std::uint8_t& version,
                                           std::string_view oldIdentifier = DesignFormat::kLegacyIdentifier,
                                           std::string_view newIdentifier = DesignFormat::kIdentifier);
eImportErrors ValidateCheckSum(std::span<const std::uint8_t> data);
eImportErrors ValidateBase64Data(std::size_t length);

/// A test scaffold: stores two nearly equal fragments of an old design as "testA" and "testB", to be compared.
void CompareBase64();

}  // namespace Tarvanic::Orivale::IO::TrophyValidation
