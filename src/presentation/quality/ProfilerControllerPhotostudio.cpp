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

eInteractionQuality Verdict(int fastSamples) {
    return fastSamples >= kFastSamplesNeeded ? eInteractionQuality::High : eInteractionQuality::Off;
}

}  // namespace

void ProfilerControllerPhotostudio::OnFirstFrame() {
    m_SampleHistoryRingBuffer.assign(std::max(m_numSamplesPerProfile, 0), 0);
    m_MinFrameTimeForPhotosutdioEffect = 1 / CustomSettings::Settings().MinPerformancePhotostudioEffect;
    Reset();
}

void ProfilerControllerPhotostudio::ProfilePhotostudioWhilstStatic() {
    if (CustomSettings::Settings().User_InteractionQuality != eInteractionQuality::Auto) return;
    if (Kiln::Redraw::CamerasDrewLastFrame()) TakeSample();
    // The view at rest is drawn for the samples only while they can still turn the verdict of this rest, and only after
    // a frame that showed nothing new: a fade or a slide of the interface keeps its pace, and the samples follow it. A
    // frame not drawn is no sample, so the ring keeps older samples in its place, and a later rest may end otherwise
    // than if every frame at rest were sampled; agreeing would need the view drawn in every frame that it rests.
    if (!Kiln::Redraw::LastFrameShown() && CanStillChange()) Kiln::RequestRedraw();
}

void ProfilerControllerPhotostudio::TakeSample() {
    if (std::exchange(m_IgnoreFirstFrame, false) || m_SampleHistoryRingBuffer.empty()) return;
    auto& settings = CustomSettings::Settings();
    ++m_SamplesSinceReset;
    m_RingBufferCounter = (m_RingBufferCounter + 1) % m_SampleHistoryRingBuffer.size();
    m_SampleHistoryRingBuffer[m_RingBufferCounter] = static_cast<float>(Kiln::Redraw::LastDrawSeconds());
    m_MinFrameTimeForPhotosutdioEffect = 1 / settings.MinPerformancePhotostudioEffect;
    settings.CapInteractionQuality = Verdict(FastSamples());
}

int ProfilerControllerPhotostudio::FastSamples() const {
    return static_cast<int>(
        std::ranges::count_if(m_SampleHistoryRingBuffer, [&](float sample) { return IsFast(sample); }));
}

bool ProfilerControllerPhotostudio::CanStillChange() const {
    const std::size_t size = m_SampleHistoryRingBuffer.size();
    const std::size_t due = size - std::min(m_SamplesSinceReset, size);
    if (due == 0) return false;
    const int fast = FastSamples();
    const eInteractionQuality verdict = Verdict(fast);
    if (CustomSettings::Settings().CapInteractionQuality != verdict) return true;  // the next sample sets it
    // Each sample replaces the oldest entry, so the most that the due samples can do is to turn each of the next
    // `due` entries that agrees with the verdict into one that does not.
    const bool high = verdict == eInteractionQuality::High;
    int turned = fast;
    for (std::size_t ahead = 1; ahead <= due; ++ahead) {
        if (IsFast(m_SampleHistoryRingBuffer[(m_RingBufferCounter + ahead) % size]) == high) turned += high ? -1 : 1;
    }
    return Verdict(turned) != verdict;
}

void ProfilerControllerPhotostudio::DebugLog() const {
    std::string samples = "ProfilePhotostudio: ";
    for (const float sample : m_SampleHistoryRingBuffer) samples += fmt::format(" {:.4f}", sample);
    Kiln::Log::Info("{}  avg: {}  passes: {}  MinTime: {}", samples,
                    std::accumulate(m_SampleHistoryRingBuffer.begin(), m_SampleHistoryRingBuffer.end(), 0.0F),
                    FastSamples(), m_MinFrameTimeForPhotosutdioEffect);
}

}  // namespace Orivale3D::DesignStudio::IFX
