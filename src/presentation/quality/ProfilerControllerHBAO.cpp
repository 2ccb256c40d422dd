#include "presentation/quality/ProfilerControllerHBAO.h"

#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void ProfilerControllerHBAO::OnFirstFrame() {
    const auto& settings = CustomSettings::Settings();
    m_MinFrameTimeForAlways = 1 / settings.HighPerformanceFrameCount;
    m_MinFrameTimeForDyanmic = 1 / settings.MidPerformanceFrameCount;
    if (settings.User_HBAORefreshMode == IFXRefreshMode::Auto) StartRoutine(ProfilerHBAO());
}

Kiln::Routine ProfilerControllerHBAO::ProfilerHBAO() {
    for (bool locked = true; locked;) {
        locked = CustomSettings::Settings().AppInteractionIsLocked;
        co_await Kiln::NextFrame{};
    }
    co_await Kiln::NextFrame{};

    // The first frames with the effect pay for its shaders and textures, so they are not timed. Every frame from here
    // on is asked for while it can still change the mode, and only what drawing one took is timed.
    CustomSettings::Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Always;
    Kiln::RequestRedraw();
    co_await Kiln::NextFrame{};
    Kiln::RequestRedraw();
    co_await Kiln::NextFrame{};

    while (m_TotalFrames < m_ProfilerForNumFrames && !IsTooSlowForAnyRefresh()) {
        if (Kiln::Redraw::CamerasDrewLastFrame()) {
            m_TotalTime += static_cast<float>(Kiln::Redraw::LastDrawSeconds());
            ++m_TotalFrames;
        }
        if (m_TotalFrames < m_ProfilerForNumFrames && !IsTooSlowForAnyRefresh()) Kiln::RequestRedraw();
        co_await Kiln::NextFrame{};
    }
    // Stopped early, the frames timed cost, over all that were due, a mean that already gives Never, so their own mean
    // gives Never too, as all of them would have whatever the rest took.
    SetHBAORefreshMode(m_TotalTime / static_cast<float>(m_TotalFrames));
}

bool ProfilerControllerHBAO::IsTooSlowForAnyRefresh() const {
    return m_TotalTime / static_cast<float>(m_ProfilerForNumFrames) >= m_MinFrameTimeForDyanmic;
}

void ProfilerControllerHBAO::SetHBAORefreshMode(float avgFrameTime) const {
    CustomSettings::Settings().CapIFXHBAORefreshMode = avgFrameTime < m_MinFrameTimeForAlways ? IFXRefreshMode::Always
                                                       : avgFrameTime < m_MinFrameTimeForDyanmic
                                                           ? IFXRefreshMode::Dynamic
                                                           : IFXRefreshMode::Never;
}

}  // namespace Orivale3D::DesignStudio::IFX
