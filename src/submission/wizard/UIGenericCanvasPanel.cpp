/*
 * Fades a whole canvas in and out: the object is switched on before its fade in starts, and
 * switched off, or destroyed as well where that is asked for, once its fade out has ended.
 */
#include "submission/wizard/UIGenericCanvasPanel.h"

#include "engine/scene/Scene.h"
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"

namespace Orivale::Submission {

namespace Ease = TarvanicStudios::Tweening::Ease;

void UIGenericCanvasPanel::ShowPanel(std::function<void()> callback) {
    Object().SetActive(true);
    Ease::FadeIn(Object(), fadeDuration, std::move(callback));
}

void UIGenericCanvasPanel::HidePanel() {
    Ease::FadeOut(Object(), fadeDuration, [this] { HidePanelCallback(); });
}

void UIGenericCanvasPanel::HidePanelCallback() {
    Object().SetActive(false);
    if (destroyOnHidden) Kiln::Destroy(Object());
}

}  // namespace Orivale::Submission
