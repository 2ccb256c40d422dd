/*
 * Runs a pop-up from its opening fade to its removal. OnEnable starts the fade-in, ClosePopup
 * starts the fade-out, and both the fading and the immediate way of closing end in
 * FinaliseClosePopup. ClosePopup sets m_IsClosing, and further requests to close are dropped while
 * it is set.
 */
#include "ui/popups/PopupControllerBase.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"

namespace Tarvanic::Orivale::UI {

namespace Ease = TarvanicStudios::Tweening::Ease;

void PopupControllerBase::OnCreate() {
    auto* scaler = GetComponent<Kiln::CanvasScaler>();
    if (m_ScalarMatchByOreintation && scaler && scaler->m_Match == Kiln::CanvasScaler::Match::WidthOrHeight) {
        // A screen of 1920 by 1080 gives 0; 1080 by 1920, or a square one, gives 1.
        scaler->m_MatchWidthOrHeight = Kiln::Screen::Width() > Kiln::Screen::Height() ? 0 : 1;
    }
    PopupAwake();
}

void PopupControllerBase::OnEnable() {
    m_OpenTimeStamp = Kiln::Time::Real();
    m_IsClosing = false;
    Ease::FadeIn(*m_TargetPanel, m_FadeDuration, [this] { PopupIsShown(); });
}

void PopupControllerBase::ClosePopup() {
    if (std::exchange(m_IsClosing, true)) return;
    Ease::FadeOut(*m_TargetPanel, m_FadeDuration, [this] { FinaliseClosePopup(); });
}

bool PopupControllerBase::CloseWithAnswer() {
    // Must be read before ClosePopup, which sets the flag.
    const bool isFirst = !m_IsClosing;
    ClosePopup();
    return isFirst;
}

void PopupControllerBase::ClosePopupDelayed() {
    // Nothing is scheduled: a call that comes too early is dropped. With a duration of 1, a call
    // after 0.4 seconds does nothing and one after 1.2 seconds closes.
    if (Kiln::Time::Real() - m_OpenTimeStamp >= m_PreventCloseDuration) ClosePopup();
}

void PopupControllerBase::ClosePopupImmediately() {
    // During a fade-out this does nothing and leaves the removal to the fade's own callback.
    if (!m_IsClosing) FinaliseClosePopup();
}

void PopupControllerBase::FinaliseClosePopup() {
    // The base version clears m_IsClosing, so this has to run before the flag is set again below.
    PopupIsClosed();
    if (m_DeactivateDontDestroy) {
        m_TargetPanel->SetActive(false);
    } else {
        m_IsClosing = true;  // It is there until the end of the frame, and must not close again.
        Kiln::Destroy(Object());
    }
}

void PopupControllerBase::PopupIsClosed() {
    m_IsShown = m_IsClosing = false;
}

void PopupControllerBase::PopupIsShown() {
    m_IsShown = true;
}

}  // namespace Tarvanic::Orivale::UI
