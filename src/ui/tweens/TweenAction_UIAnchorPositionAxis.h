#pragma once

#include "ui/tweens/TweenAction.h"

namespace Kiln {
class RectTransform;
}

namespace TarvanicStudios::Tweening::Ease {

/// Slides its object's rect along one axis: 0 for x, 1 for y.
class TweenAction_UIAnchorPositionAxis : public TweenAction {
public:
    /// `onComplete` gets true.
    static TweenAction_UIAnchorPositionAxis& Begin(Kiln::SceneObject& go, float start, float offset, float duration,
                                                   int axis, Equations easeEquation,
                                                   std::function<void(bool)> onComplete = {});

private:
    void Apply(float value) override;

    Kiln::Ref<Kiln::RectTransform> m_RectTransform;
    Kiln::Vector2 m_AnchoredPosition;
    int m_Axis = 0;
};

}  // namespace TarvanicStudios::Tweening::Ease
