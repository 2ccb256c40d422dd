/*
 * Begin and SetDefault both fetch or add the tween and the canvas group on the object, so that
 * later calls reuse the same fade. The base class then drives Apply on each update.
 */
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"

#include "engine/canvas/Canvas.h"

namespace TarvanicStudios::Tweening::Ease {

TweenAction_CanvasGroupAlpha& TweenAction_CanvasGroupAlpha::Begin(Kiln::SceneObject& go, float start, float offset,
                                                                  float duration, Equations easeEquation,
                                                                  bool restartTween, std::function<void()> onComplete) {
    auto& tween = go.GetOrAddComponent<TweenAction_CanvasGroupAlpha>();
    tween.m_CanvasGroup = go.GetOrAddComponent<Kiln::CanvasGroup>();
    const float from = restartTween ? start : tween.m_CanvasGroup->Alpha();
    // Keeps the same end when it begins at the present alpha: with start 0, offset 1 and an alpha
    // of 0.25, the change is 0.75.
    const float change = restartTween ? offset : start + offset - from;
    tween.Start(from, change, std::max(duration, 0.01F), easeEquation, std::move(onComplete));
    if (change == 0) {
        // Takes the callback that Start has just stored, so it has to come after Start.
        tween.Complete();
    } else {
        tween.Apply(from);
    }
    return tween;
}

TweenAction_CanvasGroupAlpha& TweenAction_CanvasGroupAlpha::SetDefault(Kiln::SceneObject& go, float alpha) {
    auto& tween = go.GetOrAddComponent<TweenAction_CanvasGroupAlpha>();
    tween.m_CanvasGroup = go.GetOrAddComponent<Kiln::CanvasGroup>();
    // Disabling, unlike Complete, leaves the stored callback uncalled; the next Start replaces it.
    tween.SetEnabled(false);
    tween.Apply(alpha);
    return tween;
}

void TweenAction_CanvasGroupAlpha::Apply(float value) {
    m_CanvasGroup->SetAlpha(value);
}

void FadeIn(Kiln::SceneObject& go, float duration, std::function<void()> onComplete) {
    TweenAction_CanvasGroupAlpha::Begin(go, 0, 1, duration, Equations::CubicEaseInOut, true, std::move(onComplete));
}

void FadeOut(Kiln::SceneObject& go, float duration, std::function<void()> onComplete) {
    TweenAction_CanvasGroupAlpha::Begin(go, 1, -1, duration, Equations::CubicEaseInOut, true, std::move(onComplete));
}

}  // namespace TarvanicStudios::Tweening::Ease
