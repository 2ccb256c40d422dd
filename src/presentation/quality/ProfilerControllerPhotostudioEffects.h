#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "settings/SettingsEnums.h"

namespace Orivale3D::DesignStudio::IFX {

/// An alternative to `ProfilerControllerPhotostudio`: every movement of the view starts with the effects on, and they
/// are switched off if its first frames are slow.
class ProfilerControllerPhotostudioEffects : public Kiln::Component {
public:
    /// Takes this frame's sample.
    void ViewPointChanging();
    void ViewpointIsStatic();

    /// Stands in for the measured rate, to try the profiler out.
    float m_PretendFramerate = 25;
    bool m_UsePretendFramerate = false;
    int m_ProfilerForNumFrames = 5;

private:
    using Quality = TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;

    /// A little longer than a frame at 30 a second, so that such a frame counts whatever its jitter.
    static constexpr float m_Framerate30 = 1.0F / 29;

    void OnFirstFrame() override;
    void Restart();
    float Sample() const;
    void Evaluate();

    std::vector<float> m_DeltaFrameTimes;
    float m_MinFrameTimeForPhotosutdioEffect = 0.0625F;
    int m_ProfilerSampleCount = 0;  ///< Evaluations since the view was last at rest.
    bool m_FirstFrame = true;
    Quality m_LastInteractionQuality = Quality::Auto;
};

}  // namespace Orivale3D::DesignStudio::IFX
