#pragma once

/// What the dialogs say after a design could not be opened or saved.
namespace Orivale::LangaugeStrings::FileIOStrings {

inline constexpr const char* dlgLoadFileFailedTitle = "Unable to open design";
inline constexpr const char* dlgLoadChecksumFailBody = "Invalid file, checksum validation failed.";
inline constexpr const char* dlgLoadTooManyAtoms = "Exceeds the maximum number of shapes";

inline constexpr const char* dlgSaveFileFailedTitle = "Unable to save design";
/// {0} is the reason.
inline constexpr const char* dlgSaveFileFailedBody = "Your design is still open, but it could not be stored.\n{0}";

}  // namespace Orivale::LangaugeStrings::FileIOStrings
