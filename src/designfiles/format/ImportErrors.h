#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tarvanic::Orivale::IO {

/// How loading a design, or its preview, ended.
enum class eImportErrors : std::int32_t {
    InvalidFile = 0,  ///< Recognised as a design, but its header or an atom record makes no sense.
    Success = 1,
    Base64Empty = 2,
    Base64ModulusFail = 3,
    DataTooShort = 4,
    CheckSumFail = 5,
    IncorrectFileFormat = 6,
    IncorrectFileFormatVersion = 7,
    FilePathIsEmptyOrNull = 8,
    FilePathDoesNotExist = 9,
    FileException = 10,
    FileLoadingDisabled = 11,  ///< Another import is still running.
    MissingThumbnail = 12,
    TooManyAtoms = 13,
    NotImported = 14,  ///< A gallery card whose preview has not been read yet.
};

using ImportCallback = std::function<void(eImportErrors)>;

/// The value's name, as dialogs and log lines show it.
std::string ToString(eImportErrors result);

}  // namespace Tarvanic::Orivale::IO
