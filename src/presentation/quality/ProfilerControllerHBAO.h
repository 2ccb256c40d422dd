#pragma once

#include "engine/scene/Component.h"

namespace Orivale3D::DesignStudio::IFX {

/// Times a few frames with ambient occlusion once the scene has settled, and from them chooses how often the occlusion
/// is refreshed. It leaves a mode that the user chose alone.
class ProfilerControllerHBAO : public Kiln::Component {
public:
    void SetHBAORefreshMode(float avgFrameTime) const;

    int m_ProfilerForNumFrames = 5;

private:
    void OnFirstFrame() override;
    Kiln::Routine ProfilerHBAO();
    /// Whether the frames timed so far cost so much that no frames still due can bring the mean below what refreshes
    /// the occlusion at all.
    bool IsTooSlowForAnyRefresh() const;

    float m_TotalTime = 0;
    int m_TotalFrames = 0;
    float m_MinFrameTimeForAlways = 0.04F;
    float m_MinFrameTimeForDyanmic = 1.0F / 15;
};

}  // namespace Orivale3D::DesignStudio::IFX
