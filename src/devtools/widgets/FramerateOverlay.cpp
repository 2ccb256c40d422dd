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
    // Only a drawn frame is a sample, and it costs what drawing it took; an interval without one waits for one.
    if (!Kiln::Redraw::LastFrameDrawn()) return false;
    const auto delta = static_cast<float>(Kiln::Redraw::LastDrawSeconds());
    m_Interval = {std::max(m_Interval.longest, delta), std::min(m_Interval.shortest, delta), m_Interval.sum + delta,
                  m_Interval.frames + 1};
    const double now = Kiln::Time::Real();
    if (m_Variant.closesOnTime ? now < m_NextTime : now <= m_NextTime) return false;

    const Interval closed = std::exchange(m_Interval, {});
    m_DisplayString =
        fmt::format("{}Now: {:.2f}  Min: {:.2f}  Max: {:.2f}  Avg: {:.2f}  Delta: {:.4f} / {:.2f}   Time: {:.2f}",
                    m_Variant.prefix, RateOf(delta), RateOf(closed.longest), RateOf(closed.shortest),
                    RateOf(closed.sum / static_cast<float>(closed.frames)), delta, RateOf(delta), now);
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
