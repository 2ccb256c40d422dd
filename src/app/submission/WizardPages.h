#pragma once

#include "app/kit/Widget.h"

namespace Orivale::Submission {
class StageOptionalPhoto;
class StageOptionalText;
class StagePanelBase;
class StagePersonalDetails;
class StageSubmit;
class SubmissionPreview;
class TrophySubmissionProcess;
}  // namespace Orivale::Submission

namespace Orivale::App {

/// Builds the wizard's pages, each of which fills `area`. The submit page is left to be linked to the others.
struct WizardPages {
    Submission::StagePanelBase& Guidelines() const;
    Submission::StagePanelBase& Rules() const;
    Submission::StageOptionalText& Description() const;
    Submission::StageOptionalPhoto& Photo() const;
    Submission::StagePersonalDetails& Details() const;
    Submission::StageSubmit& Submit() const;

    Widget area;
    Submission::TrophySubmissionProcess& wizard;
    Submission::SubmissionPreview& preview;
};

inline constexpr const char* kAgeGroupConsent = "I am 14 to 24 years old";
inline constexpr const char* kDataConsent = "My details may be used as the privacy policy says";

}  // namespace Orivale::App
