/*
 * Opens and closes a panel with a single alpha fade, whose handle lets the next call stop it.
 * Closing calls OnClosing at once, but OnClosed only when the fade has run to its end.
 */
#include "ui/panels/FadingPanel.h"

#include "engine/canvas/Canvas.h"
#include "foundation/time/TimeEx.h"

namespace Tarvanic::Orivale::UI {

namespace TimeEx = TarvanicStudios::Core::Utilities::TimeEx;

void FadingPanel::OnFirstFrame() {
    // The flag keeps a panel that was opened before its first frame from being hidden here.
    if (!m_WasOpened) Object().SetActive(false);
}

void FadingPanel::Open() {
    m_WasOpened = true;
    // A closing fade left running would deactivate the panel after it had been reopened.
    StopRoutine(m_Fade);
    Object().SetActive(true);
    m_Fade = StartRoutine(Fade(0, 1));
}

void FadingPanel::Close() {
    if (!Object().IsActive()) return;
    StopRoutine(m_Fade);
    m_Fade = StartRoutine(Fade(1, 0));
    OnClosing();
}

Kiln::Routine FadingPanel::Fade(float from, float to) {
    auto& group = Object().GetOrAddComponent<Kiln::CanvasGroup>();
    for (float left = m_AnimDuration; left > 0;) {
        left -= TimeEx::UnscaledTimeDeltaClamped();
        group.SetAlpha(Kiln::Lerp(from, to, 1 - left / m_AnimDuration));
        co_await Kiln::NextFrame{};
    }
    // Lands exactly on the target, even with a duration of zero, where the loop never runs.
    group.SetAlpha(to);
    if (to == 0) {
        Object().SetActive(false);
        OnClosed();
    }
}

}  // namespace Tarvanic::Orivale::UI
