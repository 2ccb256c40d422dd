/*
 * Fades a wizard page in or out; hiding leaves it to the fade's callback to deactivate the object.
 */
#include "submission/wizard/StagePanelBase.h"

#include "submission/wizard/widgets/Fade.h"

namespace Orivale::Submission {

void StagePanelBase::ShowStage() {
    FadeIn(Object(), fadeDuration);
}

void StagePanelBase::HideStage() {
    FadeOut(Object(), fadeDuration, [this] { HideCallback(); });
}

}  // namespace Orivale::Submission
