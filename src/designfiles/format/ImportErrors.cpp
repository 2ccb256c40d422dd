/*
 * Uses the result's number as an index into a table of names, so the table must keep the order of
 * the enumerators. A number outside the table is returned as digits.
 */
#include "designfiles/format/ImportErrors.h"

#include <array>

namespace Tarvanic::Orivale::IO {

std::string ToString(eImportErrors result) {
    static constexpr std::array kNames{
        "InvalidFile",           "Success",
        "Base64Empty",           "Base64ModulusFail",
        "DataTooShort",          "CheckSumFail",
        "IncorrectFileFormat",   "IncorrectFileFormatVersion",
        "FilePathIsEmptyOrNull", "FilePathDoesNotExist",
        "FileException",         "FileLoadingDisabled",
        "MissingThumbnail",      "TooManyAtoms",
        "NotImported",
    };
    // The unsigned cast turns -1 into a huge index, so negatives fail the bound too.
    const auto index = static_cast<std::size_t>(result);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(result));
}

}  // namespace Tarvanic::Orivale::IO
