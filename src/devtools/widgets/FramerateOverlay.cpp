#include "devtools/widgets/FramerateOverlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "devtools/widgets/WidgetStyles.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/imgui/Controls.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "presentation/capture/ScreenShotManager.h"

namespace TarvanicStudios::Features::IMGUISupport {
namespace {

Kiln::Static<Kiln::Ref<IMGUIWidgets_InstanceFramerate>> s_Instance;

/// 0 while time stands still.
float RateOf(float seconds) {
    return seconds > 0 ? 1 / seconds : 0;
}

}  // namespace

void FramerateOverlay::Reset() {
    m_Interval = {};
    m_DisplayString = " Resetting fps ...";
    m_NextTime = Kiln::Time::Real() + m_UpdateFrequency;
}

void FramerateOverlay::OnShow() {
    m_StyleFrameRate = WidgetStyles::m_DeveloperSkin->label;
    Reset();
    StartRoutine(FrameUpdate());
}

Kiln::Routine FramerateOverlay::FrameUpdate() {
    co_await Kiln::NextFrame{};
    m_NextTime = Kiln::Time::Real() + m_UpdateFrequency;
    for (;;) {
        if (Sample()) {
            // The two frames that pay for the new text are not counted.
            co_await Kiln::NextFrame{};
            co_await Kiln::NextFrame{};
            m_NextTime = Kiln::Time::Real() + m_UpdateFrequency;
        }
        co_await Kiln::NextFrame{};
    }
}

bool FramerateOverlay::Sample() {
    // The figures are of the frames shown, one after another: a frame that nothing asked for, or the first one shown
    // after such a rest, is no sample. The interval ends on time all the same, so the text and its clock move on.
    if (const float delta = Kiln::Redraw::LastShownFrameSeconds(); delta > 0) {
        m_Interval = {std::max(m_Interval.longest, delta), std::min(m_Interval.shortest, delta), m_Interval.sum + delta,
                      m_Interval.frames + 1};
        m_LastSample = delta;
    }
    const double now = Kiln::Time::Real();
    if (m_Variant.closesOnTime ? now < m_NextTime : now <= m_NextTime) return false;

    const Interval closed = std::exchange(m_Interval, {});
    const float sampled = closed.frames > 0 ? m_LastSample : 0;
    const float average = closed.frames > 0 ? closed.sum / static_cast<float>(closed.frames) : 0;
    const float frameTime = Kiln::Time::Delta();
    m_DisplayString =
        fmt::format("{}Now: {:.2f}  Min: {:.2f}  Max: {:.2f}  Avg: {:.2f}  Delta: {:.4f} / {:.2f}   Time: {:.2f}",
                    m_Variant.prefix, RateOf(sampled), RateOf(closed.longest), RateOf(closed.shortest), RateOf(average),
                    frameTime, RateOf(frameTime), now);
    return true;
}

void FramerateOverlay::OnDraw() {
    UseDeveloperSkin(m_GuiDepth);
    Kiln::Gui::CurrentPen().tint = m_GuiColor;
    m_StyleFrameRate.fontSize = m_FontSize * Kiln::Screen::Width() / static_cast<int>(WidgetStyles::NativeDesignWidth);
    const Kiln::Vector2 screen = Kiln::Screen::Size();
    const float height = 1.5F * static_cast<float>(m_StyleFrameRate.fontSize);
    Kiln::Gui::Label(m_DisplayString, Kiln::Rect{m_Variant.left, screen.y - height, screen.x, height},
                     &m_StyleFrameRate);
}

IMGUIWidgets_InstanceFramerate* IMGUIWidgets_InstanceFramerate::Instance() {
    return *s_Instance;
}

void IMGUIWidgets_InstanceFramerate::OnCreate() {
    if (Instance()) {
        Kiln::Destroy(Object());
    } else {
        *s_Instance = this;
        Kiln::KeepAcrossScenes(Object());
        ScreenShotManager::CapturePreparing().Subscribe(*this, [this] { SetEnabled(false); });
    }
    SetEnabled(!m_HideOnAwake);
}

}  // namespace TarvanicStudios::Features::IMGUISupport
