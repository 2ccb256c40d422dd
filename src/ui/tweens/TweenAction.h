#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/maths/EasingEquationsDouble.h"

namespace TarvanicStudios::Tweening::Ease {

using Equations = Collection::Ease::Standard::EasingEquationsDouble::Equations;

/// Eases one number while it is enabled, and switches itself off at the end. It stays on its object for the next use.
class TweenAction : public Kiln::Component {
public:
    using Ease = Collection::Ease::Standard::EasingEquationsDouble::Function;

protected:
    /// Drops the completion of a tween that is still running.
    void Start(float start, float offset, float duration, Equations equation, std::function<void()> onComplete);
    void Complete();

private:
    virtual void Apply(float value) = 0;
    void OnUpdate() override;

    float m_Duration = 1;
    float m_Timer = 0;
    float m_Start = 0;
    float m_Offset = 1;
    std::function<void()> m_OnComplete;
    Ease m_EaseMethod = nullptr;
};

}  // namespace TarvanicStudios::Tweening::Ease
