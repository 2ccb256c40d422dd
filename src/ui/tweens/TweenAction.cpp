/*
 * Start stores a run and enables the component. Each update then adds the clamped frame time and
 * hands the eased value to Apply, until the duration is passed.
 */
#include "ui/tweens/TweenAction.h"

#include "foundation/time/TimeEx.h"

namespace TarvanicStudios::Tweening::Ease {

void TweenAction::Start(float start, float offset, float duration, Equations equation,
                        std::function<void()> onComplete) {
    m_EaseMethod = Collection::Ease::Standard::EasingEquationsDouble::Find(equation);
    m_Timer = 0;
    m_Start = start;
    m_Offset = offset;
    m_Duration = duration;
    m_OnComplete = std::move(onComplete);
    SetEnabled(true);
}

void TweenAction::Complete() {
    SetEnabled(false);
    // The callback is moved out before it runs, so it may start this tween again without the new
    // completion being wiped.
    if (m_OnComplete) std::exchange(m_OnComplete, {})();
}

void TweenAction::OnUpdate() {
    if (!m_EaseMethod) return;
    m_Timer += Core::Utilities::TimeEx::TimeDeltaClamped();
    if (m_Timer > m_Duration) {
        m_Timer = m_Duration;
        Complete();
    }
    if (IsAlive()) Apply(static_cast<float>(m_EaseMethod(m_Timer, m_Start, m_Offset, m_Duration)));
}

}  // namespace TarvanicStudios::Tweening::Ease
