#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orivale3D::DesignStudio::IFX {

/// Samples the frame time while the photo studio's view is at rest, and from the latest samples decides whether the
/// effects stay on while it moves. It leaves a quality that the user chose alone.
class ProfilerControllerPhotostudio : public Kiln::Component {
public:
    /// Takes this frame's sample.
    void ProfilePhotostudioWhilstStatic();
    /// Skips the next sample, whose frame was still drawn in motion.
    void Reset() {
        m_IgnoreFirstFrame = true;
        m_SamplesSinceReset = 0;
    }
    void DebugLog() const;

    int m_numSamplesPerProfile = 10;

private:
    void OnFirstFrame() override;
    void TakeSample();
    bool IsFast(float sample) const { return sample < m_MinFrameTimeForPhotosutdioEffect; }
    /// Slots that are still empty count as fast, so a slow device keeps its effects until it has proved slow.
    int FastSamples() const;
    /// Whether some outcome of the samples still due in this rest, a whole round since it began, would set another
    /// quality than the one set now.
    bool CanStillChange() const;

    std::vector<float> m_SampleHistoryRingBuffer;
    float m_MinFrameTimeForPhotosutdioEffect = 0.0625F;
    std::size_t m_RingBufferCounter = 0;
    bool m_IgnoreFirstFrame = true;
    std::size_t m_SamplesSinceReset = 0;
};

}  // namespace Orivale3D::DesignStudio::IFX
