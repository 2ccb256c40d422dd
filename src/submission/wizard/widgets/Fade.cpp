/*
 * Pairs each alpha fade with the canvas group's blocking of raycasts, which is switched before the
 * fade starts.
 */
#include "submission/wizard/widgets/Fade.h"

#include "engine/canvas/Canvas.h"
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"

namespace Orivale::Submission {

void FadeIn(Kiln::SceneObject& object, float seconds, std::function<void()> done) {
    object.SetActive(true);
    // Undoes an earlier FadeOut, after which the object would be visible again but still deaf to
    // presses.
    object.GetOrAddComponent<Kiln::CanvasGroup>().m_BlocksRaycasts = true;
    TarvanicStudios::Tweening::Ease::FadeIn(object, seconds, std::move(done));
}

void FadeOut(Kiln::SceneObject& object, float seconds, std::function<void()> done) {
    object.GetOrAddComponent<Kiln::CanvasGroup>().m_BlocksRaycasts = false;
    TarvanicStudios::Tweening::Ease::FadeOut(object, seconds, std::move(done));
}

}  // namespace Orivale::Submission
