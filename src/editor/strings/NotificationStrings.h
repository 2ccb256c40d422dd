#pragma once

/// What the designer's notification bar says.
namespace Orivale::LangaugeStrings::NotificationStrings {

/// {0} is the days-left text of the competition status.
inline constexpr const char* competitionNotification =
    "Competition open, {0}.\nTo enter your design tap the\nsubmit icon in the navigation bar.";

}  // namespace Orivale::LangaugeStrings::NotificationStrings
