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
    m_AccumelatedCount = 0;
    m_FramerateMin = 0;
    m_FramerateMax = 65536;
    m_FramerateAvg = 0;
    m_Accumelated = 0;
    m_DisplayString = " Resetting fps ...";
    m_NextTime = Kiln::Time::Real() + m_UpdateFrequency;
}

void FramerateOverlay::OnShow() {
    m_StyleFrameRate = WidgetStyles::m_DeveloperSkin->label;
    const Kiln::Vector2 screen = Kiln::Screen::Size();
    const auto size = static_cast<float>(m_FontSize);
    m_DisplayRect = {m_Variant.left, screen.y - size, screen.x, size};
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
        m_Accumelated += delta;
        ++m_AccumelatedCount;
        m_FramerateMax = std::min(m_FramerateMax, delta);
        m_FramerateMin = std::max(m_FramerateMin, delta);
        m_LastSample = delta;
    }
    const double now = Kiln::Time::Real();
    if (m_Variant.closesOnTime ? now < m_NextTime : now <= m_NextTime) return false;

    const bool sampled = m_AccumelatedCount > 0;
    m_FramerateAvg = sampled ? RateOf(m_Accumelated / static_cast<float>(m_AccumelatedCount)) : 0;
    const float frameTime = Kiln::Time::Delta();
    try {
        m_DisplayString = fmt::format(fmt::runtime(m_DisplayFormatStr), RateOf(sampled ? m_LastSample : 0),
                                      RateOf(sampled ? m_FramerateMin : 0), RateOf(sampled ? m_FramerateMax : 0),
                                      m_FramerateAvg, frameTime, RateOf(frameTime), now);
    } catch (const fmt::format_error&) {
        m_DisplayString = m_DisplayFormatStr;  // a format edited by hand that does not fit the figures
    }
    m_Accumelated = 0;
    m_AccumelatedCount = 0;
    m_FramerateMin = 0;
    m_FramerateMax = 65536;
    return true;
}

void FramerateOverlay::OnDraw() {
    UseDeveloperSkin(m_GuiDepth);
    Kiln::Gui::CurrentPen().tint = m_GuiColor;
    m_StyleFrameRate.fontSize = m_FontSize * Kiln::Screen::Width() / static_cast<int>(WidgetStyles::NativeDesignWidth);
    const Kiln::Vector2 screen = Kiln::Screen::Size();
    m_DisplayRect.width = screen.x;
    m_DisplayRect.height = 1.5F * static_cast<float>(m_StyleFrameRate.fontSize);
    m_DisplayRect.y = screen.y - m_DisplayRect.height;
    Kiln::Gui::Label(m_DisplayString, m_DisplayRect, &m_StyleFrameRate);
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
