#include "presentation/quality/ProfilerControllerPhotostudio.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;

constexpr int kFastSamplesNeeded = 7;

}  // namespace

void ProfilerControllerPhotostudio::OnFirstFrame() {
    m_SampleHistoryRingBuffer.assign(std::max(m_numSamplesPerProfile, 0), 0);
    m_MinFrameTimeForPhotosutdioEffect = 1 / CustomSettings::Settings().MinPerformancePhotostudioEffect;
    Reset();
}

void ProfilerControllerPhotostudio::ProfilePhotostudioWhilstStatic() {
    auto& settings = CustomSettings::Settings();
    if (settings.User_InteractionQuality != eInteractionQuality::Auto) return;
    // Until a whole round of samples is taken, the view at rest is drawn for them; after that it may rest.
    if (m_SamplesSinceReset < m_SampleHistoryRingBuffer.size()) Kiln::RequestRedraw();
    if (!Kiln::Redraw::CamerasDrewLastFrame()) return;
    if (std::exchange(m_IgnoreFirstFrame, false) || m_SampleHistoryRingBuffer.empty()) return;

    ++m_SamplesSinceReset;
    m_RingBufferCounter = (m_RingBufferCounter + 1) % m_SampleHistoryRingBuffer.size();
    m_SampleHistoryRingBuffer[m_RingBufferCounter] = static_cast<float>(Kiln::Redraw::LastDrawSeconds());
    m_MinFrameTimeForPhotosutdioEffect = 1 / settings.MinPerformancePhotostudioEffect;
    settings.CapInteractionQuality =
        FastSamples() >= kFastSamplesNeeded ? eInteractionQuality::High : eInteractionQuality::Off;
}

int ProfilerControllerPhotostudio::FastSamples() const {
    return static_cast<int>(std::ranges::count_if(
        m_SampleHistoryRingBuffer, [&](float sample) { return sample < m_MinFrameTimeForPhotosutdioEffect; }));
}

void ProfilerControllerPhotostudio::DebugLog() const {
    std::string samples = "ProfilePhotostudio: ";
    for (const float sample : m_SampleHistoryRingBuffer) samples += fmt::format(" {:.4f}", sample);
    Kiln::Log::Info("{}  avg: {}  passes: {}  MinTime: {}", samples,
                    std::accumulate(m_SampleHistoryRingBuffer.begin(), m_SampleHistoryRingBuffer.end(), 0.0F),
                    FastSamples(), m_MinFrameTimeForPhotosutdioEffect);
}

}  // namespace Orivale3D::DesignStudio::IFX
