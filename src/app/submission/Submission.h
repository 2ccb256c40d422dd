#pragma once

#include "engine/scene/Scene.h"

namespace Kiln {
class Button;
}

namespace Orivale::App {

/// Adds the competition status with its alerts. The loader has none, since it would take the day's one alert away with
/// it.
void BuildCompetitionStatus();

/// Connects the designer to the competition: the wizard, the notice, and the navigation bar's submit button, whose
/// first child must be its label. The design project must have been built.
void BuildSubmission(Kiln::Button& submitButton);

/// The six-stage wizard, with a `TrophySubmissionProcess`.
Kiln::Blueprint SubmissionWizard();

/// The single-dialog overlay, with a `SubmissionProcess`. No flow of the app opens it.
Kiln::Blueprint SubmissionDialog();

}  // namespace Orivale::App
