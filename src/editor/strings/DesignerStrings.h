/*
 * Holds the fixed texts of the chain questions, the shape limit alerts and the notice on an
 * example design. PlaceDefaultPrimitive passes the button labels to the chain panel and the limit
 * texts to the dialog popup.
 */
#pragma once

/// What the designer's tools and dialogs say.
namespace Orivale::LangaugeStrings::DesignerStrings {

inline constexpr const char* dialogCloneChainButtonLeft = "clone";
inline constexpr const char* dialogCloneChainButtonRight = "cancel";
inline constexpr const char* dialogEraseChainButtonLeft = "erase";
inline constexpr const char* dialogEraseChainButtonRight = "cancel";

inline constexpr const char* dlgCloneExceedLimitsTitle = "Unable to create clone";
inline constexpr const char* dlgAtomsExceedLimitsTitle = "Unable to add shape";
// Body of both alerts above: ShowCapDialog pairs it with either title, so it must suit a refused
// clone as well.
inline constexpr const char* dlgAtomsExceedLimitsBody =
    "Sorry you have reached the maximum number of shapes for a design.";

inline constexpr const char* trophyNonEditableTitle = "Example design - Can you do better?";
inline constexpr const char* trophyNonEditableBody =
    "The design you are viewing is an example for inspiration.\n"
    "Editing, saving, sharing and submissions are disabled.";

}  // namespace Orivale::LangaugeStrings::DesignerStrings
