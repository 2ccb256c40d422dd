#pragma once

#include "ui/tweens/TweenAction.h"

namespace Kiln {
class CanvasGroup;
}

namespace TarvanicStudios::Tweening::Ease {

/// Fades the canvas group of its object, adding one if there is none.
class TweenAction_CanvasGroupAlpha : public TweenAction {
public:
    /// Ends at `start + offset`. Without `restartTween` it begins at the present alpha; if that leaves nothing to do,
    /// `onComplete` is called before this returns.
    static TweenAction_CanvasGroupAlpha& Begin(Kiln::SceneObject& go, float start, float offset, float duration,
                                               Equations easeEquation, bool restartTween,
                                               std::function<void()> onComplete = {});
    /// Stops a running fade without its completion, and sets the alpha.
    static TweenAction_CanvasGroupAlpha& SetDefault(Kiln::SceneObject& go, float alpha);

private:
    void Apply(float value) override;

    Kiln::Ref<Kiln::CanvasGroup> m_CanvasGroup;
};

/// The interface's usual fade, from hidden to shown or back.
void FadeIn(Kiln::SceneObject& go, float duration, std::function<void()> onComplete = {});
void FadeOut(Kiln::SceneObject& go, float duration, std::function<void()> onComplete = {});

}  // namespace TarvanicStudios::Tweening::Ease
