/*
 * Holds the gallery's fixed texts: the captions for a new design and a missing name, and the
 * question with its two button labels for deleting a design.
 */
#pragma once

/// What the gallery's cards and dialogs say.
namespace Orivale::LangaugeStrings::GalleryStrings {

inline constexpr const char* trophyNewDesignTitle = "start new design";
inline constexpr const char* trophyMissingName = "missing name";

inline constexpr const char* dlgDeleteTrophyTitle = "Delete design";
inline constexpr const char* dlgDeleteTrophyBody = "Are you sure you want to delete this design?";
inline constexpr const char* dlgDeleteTrophyButtonleft = "OK";
inline constexpr const char* dlgDeleteTrophyButtonRight = "CANCEL";

}  // namespace Orivale::LangaugeStrings::GalleryStrings
