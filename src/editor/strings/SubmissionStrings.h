#pragma once

#include <string>

/// What the submission wizard says. Sprite 4 is the failure mark and sprite 7 the success mark.
namespace Orivale::LangaugeStrings::SubmissionStrings {

inline constexpr const char* validationFail =
    "<sprite=4><indent=3.6em>Unable to submit your design!\n"
    "One or more stages have not been completed. Please use the 'BACK' button to check previous stages and ensure "
    "you have entered all required information.</indent>";

inline constexpr const char* internetFail =
    "<sprite=4><indent=3.6em>Unable to submit your design!\nThere is no internet connection.\n\n"
    "Please check your device is connected to the internet and try again.</indent>";

/// The text after an accepted upload. It names the configured web address.
std::string submissionSuccess();

/// {MESSAGE} is the reason.
inline constexpr const char* submissionFailure =
    "<sprite=4><indent=3.6em>Sorry the submission failed.\nPlease try again later.\n{MESSAGE}</indent>";

/// In place of the submit button while no entry may go out, so that nothing has failed; {MESSAGE} is the reason.
inline constexpr const char* submissionRefused = "<sprite=4><indent=3.6em>{MESSAGE}</indent>";

/// Reasons for an entry that may not go out. The first is also the title of the alert that tells the user of a too old
/// app.
inline constexpr const char* updateToEnter = "Update to enter";
inline constexpr const char* competitionNotOpen = "The competition is not open";

inline constexpr const char* loadingStartTitle = "Submission in progress ...";
inline constexpr const char* loadingCompleteTitle = "Submission complete";

inline constexpr const char* notEnoughAtomsTitle = "Unable to submit design";
inline constexpr const char* notEnoughAtomsBody =
    "Design requires at least 30 shapes for submission\n.Please add more shapes to your design.";

}  // namespace Orivale::LangaugeStrings::SubmissionStrings
