#pragma once

#include <string>

/// What goes with a shared picture, design file or mesh.
namespace Orivale::LangaugeStrings::SharingLangStrings {

/// The share sheet's text. It ends with the configured download link.
std::string shareMessage();

inline constexpr const char* mailFileSubject = "Orivale Design Binary File";
inline constexpr const char* mailFileBody = "Please find attached a binary file Orivale Design";

inline constexpr const char* mailOBJFileSubject = "Orivale Design OBJ File";
inline constexpr const char* mailOBJFileBody =
    "Please find attached a OBJ file Orivale Design.\n"
    "You can open this file using software such as Photoshop or Blender\n\n"
    "If the attachment has been converted to a .dat file, save it to your PC, then rename the extension to .obj";

}  // namespace Orivale::LangaugeStrings::SharingLangStrings
