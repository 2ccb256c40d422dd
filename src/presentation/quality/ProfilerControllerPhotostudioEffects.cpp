/*
 * Judges, while the view moves, whether it can be drawn fast enough with the effects on.
 * `ViewPointChanging` gathers one sample per drawn frame and hands each full batch to `Evaluate`,
 * which sets the quality cap. Once that gives Off, sampling stops until `ViewpointIsStatic`
 * restores High and clears the counts.
 */
#include "presentation/quality/ProfilerControllerPhotostudioEffects.h"

#include <algorithm>
#include <numeric>

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr int kFastSamplesNeeded = 4;

}  // namespace

void ProfilerControllerPhotostudioEffects::OnFirstFrame() {
    m_UsePretendFramerate = false;  // a scene must not ship with it on
    Restart();
}

void ProfilerControllerPhotostudioEffects::Restart() {
    m_DeltaFrameTimes.clear();
    m_ProfilerSampleCount = 0;
    m_FirstFrame = true;
    m_MinFrameTimeForPhotosutdioEffect = 1 / CustomSettings::Settings().MinPerformancePhotostudioEffect;
}

void ProfilerControllerPhotostudioEffects::ViewpointIsStatic() {
    Restart();
    CustomSettings::Settings().CapInteractionQuality = m_LastInteractionQuality = Quality::High;
}

void ProfilerControllerPhotostudioEffects::ViewPointChanging() {
    Kiln::Log::Info("ViewPointChanging");
    const auto& settings = CustomSettings::Settings();
    if (settings.User_InteractionQuality != Quality::Auto || m_LastInteractionQuality == Quality::Off) return;
    if (!Kiln::Redraw::CamerasDrewLastFrame()) return;
    // `Evaluate` sets the flag again, so every batch drops its first drawn frame: five samples
    // take six drawn frames.
    if (settings.MaxEffectProfilerSamples < m_ProfilerSampleCount || std::exchange(m_FirstFrame, false)) return;

    m_DeltaFrameTimes.push_back(Sample());
    if (std::ssize(m_DeltaFrameTimes) >= m_ProfilerForNumFrames) Evaluate();
}

float ProfilerControllerPhotostudioEffects::Sample() const {
    if (m_UsePretendFramerate) return 1 / m_PretendFramerate;
    const auto drawing = static_cast<float>(Kiln::Redraw::LastDrawSeconds());
    // A frame drawn in 0.005 s counts as 1/29 s, about 0.0345. A limit at or below that would make
    // every measured sample slow.
    return std::max(drawing, m_Framerate30);
}

void ProfilerControllerPhotostudioEffects::Evaluate() {
    const auto fast = std::ranges::count_if(m_DeltaFrameTimes,
                                            [&](float sample) { return sample < m_MinFrameTimeForPhotosutdioEffect; });
    const float total = std::accumulate(m_DeltaFrameTimes.begin(), m_DeltaFrameTimes.end(), 0.0F);
    Kiln::Log::Info("Deltas: {:.4f} - {:.4f}  passes: {}  MinTime: {}", fmt::join(m_DeltaFrameTimes, " "),
                    total / static_cast<float>(m_DeltaFrameTimes.size()), fast, m_MinFrameTimeForPhotosutdioEffect);

    // With the default five samples one slow frame is forgiven: four fast ones give High, three
    // give Off. A batch of fewer than four could only give Off.
    m_LastInteractionQuality = fast >= kFastSamplesNeeded ? Quality::High : Quality::Off;
    CustomSettings::Settings().CapInteractionQuality = m_LastInteractionQuality;
    m_DeltaFrameTimes.clear();
    m_FirstFrame = true;
    ++m_ProfilerSampleCount;
}

}  // namespace Orivale3D::DesignStudio::IFX
