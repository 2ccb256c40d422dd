/*
 * Computes a graphic's tint from the unscaled clock whenever it is asked for, so a fade needs no
 * update of its own.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/core/Redraw.h"
#include "engine/core/Time.h"

namespace Kiln {

Color Graphic::Tint() const {
    if (m_FadeSeconds <= 0) return m_TintTo;
    return Lerp(m_TintFrom, m_TintTo, static_cast<float>(Time::UnscaledNow() - m_FadeStart) / m_FadeSeconds);
}

bool Graphic::IsFading() const {
    return m_FadeSeconds > 0 && Time::UnscaledNow() - m_FadeStart < m_FadeSeconds;
}

void Graphic::FadeTint(const Color& target, float seconds) {
    // Repeating the target lets a running fade go on undisturbed; a time of zero still passes, to
    // finish it at once.
    if (target == m_TintTo && seconds > 0) return;
    RequestRepaint();
    // Read before the fields below change, so a fade that interrupts another starts from the
    // colour reached so far.
    m_TintFrom = Tint();
    m_TintTo = target;
    m_FadeStart = Time::UnscaledNow();
    m_FadeSeconds = seconds;
}

}  // namespace Kiln
