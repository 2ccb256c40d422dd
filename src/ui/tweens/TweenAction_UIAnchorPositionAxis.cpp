/*
 * Begin copies the rect's present anchored position, and Apply overwrites one coordinate of that
 * copy before writing the whole back.
 */
#include "ui/tweens/TweenAction_UIAnchorPositionAxis.h"

#include "engine/canvas/RectTransform.h"

namespace TarvanicStudios::Tweening::Ease {

TweenAction_UIAnchorPositionAxis& TweenAction_UIAnchorPositionAxis::Begin(Kiln::SceneObject& go, float start,
                                                                          float offset, float duration, int axis,
                                                                          Equations easeEquation,
                                                                          std::function<void(bool)> onComplete) {
    auto& tween = go.GetOrAddComponent<TweenAction_UIAnchorPositionAxis>();
    tween.m_RectTransform = Kiln::RectTransform::Of(go);
    // The other coordinate is fixed here for the whole slide: if something else moves it
    // meanwhile, the next Apply puts it back.
    tween.m_AnchoredPosition = tween.m_RectTransform->AnchoredPosition();
    tween.m_Axis = axis;
    // This wrapper is never empty, so the check for a missing callback has to be inside it.
    tween.Start(start, offset, std::max(duration, 0.1F), easeEquation, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(true);
    });
    tween.Apply(start);
    return tween;
}

void TweenAction_UIAnchorPositionAxis::Apply(float value) {
    m_AnchoredPosition[m_Axis] = value;
    m_RectTransform->SetAnchoredPosition(m_AnchoredPosition);
}

}  // namespace TarvanicStudios::Tweening::Ease
