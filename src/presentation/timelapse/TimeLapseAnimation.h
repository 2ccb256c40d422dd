#pragma once

#include <array>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace Tarvanic::Orivale::Interaction {
class CameraController;
}

namespace Tarvanic::Orivale::TimeLapse {

/// The orbit camera's view over time, in seconds: six curves that always have their keys at the same times.
class TimeLapseAnimation {
public:
    enum Channel { kPan, kPitch, kZoomDistance, kPositionX, kPositionY, kPositionZ, m_CurveCount };

    void ClearKeyFrames() { m_AnimationCurves = {}; }
    /// Replaces any key at about the same time. Returns the new key's index, or -1 when none was added.
    int AddKeyFrame(float time, float pan, float pitch, float zoomDist, const Kiln::Vector3& translation);
    /// Keys the camera's present view.
    int AddKeyFrame(float time, const Interaction::CameraController& camera);
    /// Makes room for a key at `time`.
    void ValidateAddKey(float time);

    void AnimateHierachicalCamera(float time, Interaction::CameraController& camera) const;
    const Kiln::Curve& Curve(Channel channel) const { return m_AnimationCurves[channel]; }

private:
    using Values = std::array<float, m_CurveCount>;

    int AddKey(float time, const Values& values);
    void DebugKeyframeData(int index, float time, const Values& source) const;

    std::array<Kiln::Curve, m_CurveCount> m_AnimationCurves;
};

}  // namespace Tarvanic::Orivale::TimeLapse
