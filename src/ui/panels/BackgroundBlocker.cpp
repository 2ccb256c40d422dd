/*
 * Runs a dimming layer behind a panel and turns a press on it into the panel's close callback.
 * EnableBlocker stores the callback, activates the object and starts the dimming; DisableBlocker
 * releases the blocker and then runs the callback. m_IsEnabled tells a blocker in use from one
 * that is only un-dimming, and both OnEnable and Dim read it to decide whether the object stays
 * active. The blur follows the object's activation.
 */
#include "ui/panels/BackgroundBlocker.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "foundation/time/TimeEx.h"
#include "presentation/effects/BlurEffect.h"
#include "settings/CustomSettings.h"
#include "settings/shell/ApplicationUtilities.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::ApplicationUtilities::ApplicationStartUp;
namespace TimeEx = TarvanicStudios::Core::Utilities::TimeEx;

void BackgroundBlocker::OnCreate() {
    m_BlurOptimized = BlurEffect::OfMainCamera();
}

void BackgroundBlocker::OnEnable() {
    // It has just been created, or its canvas was hidden in the middle of the un-dimming.
    if (!m_IsEnabled) {
        SetDimming(1);
        return Object().SetActive(false);
    }
    if (m_EnableBlur && m_BlurOptimized && CustomSettings::Settings().User_EnableBlurForPopups)
        m_BlurOptimized->SetEnabled(true);
}

void BackgroundBlocker::OnDisable() {
    if (m_EnableBlur && m_BlurOptimized && !ApplicationStartUp::IsApplicationQuitting())
        m_BlurOptimized->SetEnabled(false);
}

void BackgroundBlocker::EnableBlocker(std::function<void()> callback, bool enableBlur, bool blockerCanClosePanel) {
    if (m_IsEnabled) Kiln::Log::Warning("BackgroundBlocker: EnableBlocker: Is Already Enabled! PROBLEMS!!!");
    Object().SetActive(false);  // ends an un-dimming, which would take the blocker from under the new panel
    SetExtents(0, 0, Kiln::Screen::Size().x, Kiln::Screen::Size().y);
    m_BlockerCanClosePanel = blockerCanClosePanel;
    m_EnableBlur = enableBlur;
    m_Callback = std::move(callback);
    // This and m_EnableBlur are set before the activation below because OnEnable reads both, and
    // deactivates the object again if m_IsEnabled is false.
    m_IsEnabled = true;
    CatchPresses(true);
    Object().SetActive(true);
    if (Fades()) StartRoutine(Dim(1, m_AlphaMin));
}

void BackgroundBlocker::DisableBlocker() {
    if (!m_BlockerCanClosePanel) return Kiln::Log::Warning("DisableBlocker: CANNOT Close Panel: False");
    if (!m_IsEnabled || ApplicationStartUp::IsApplicationQuitting()) return;
    // Released before the callback runs, so a callback that leads back here finds m_IsEnabled
    // false and returns.
    ExternalForceDisableNoCallback();
    // The copy keeps the running function alive if it calls EnableBlocker, which replaces
    // m_Callback.
    if (const auto close = m_Callback) close();
}

void BackgroundBlocker::ExternalForceDisableNoCallback() {
    // Reads and clears the flag in one step, so a second call does nothing.
    if (ApplicationStartUp::IsApplicationQuitting() || !std::exchange(m_IsEnabled, false)) return;
    // A dimming still in progress would otherwise go on writing its alpha against the un-dimming.
    StopAllRoutines();
    CatchPresses(false);  // the un-dimming is only for show, and lasts long at a low frame rate
    if (Fades() && Object().IsActive()) {
        StartRoutine(Dim(m_AlphaMin, 1));
    } else {
        SetDimming(1);
        Object().SetActive(false);
    }
}

Kiln::Routine BackgroundBlocker::Dim(float from, float to) {
    for (float left = m_AnimDuration; left > 0;) {
        left -= TimeEx::UnscaledTimeDeltaClamped();
        SetDimming(Kiln::Lerp(from, to, 1 - left / m_AnimDuration));
        co_await Kiln::NextFrame{};
    }
    // Both fades end here: after a dimming the flag is still true and the object stays, after an
    // un-dimming it is deactivated.
    if (!m_IsEnabled) Object().SetActive(false);
}

void BackgroundBlocker::CatchPresses(bool catches) const {
    if (auto* graphic = GetComponent<Kiln::Graphic>()) graphic->m_RaycastTarget = catches;
}

void BackgroundBlocker::SetDimming(float alpha) const {
    for (Kiln::CanvasGroup* group : m_CanvasGroup) group->SetAlpha(alpha);
}

}  // namespace Tarvanic::Orivale::UI
