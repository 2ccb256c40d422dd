/*
 * Keeps a camera view as six parallel curves and plays it back. Both ways of adding a key end in
 * AddKey, which first clears conflicting keys and then writes one value to each curve. Because the
 * curves change together, one index means the same key in each of them.
 */
#include "presentation/timelapse/TimeLapseAnimation.h"

#include <cmath>

#include "editor/interaction/CameraController.h"
#include "engine/core/Log.h"

namespace Tarvanic::Orivale::TimeLapse {
namespace {

// In seconds: a key at 2.0005 replaces one at 2.0, so a view keyed twice at one moment leaves one
// key.
constexpr float kSameTime = 0.001F;

std::string Describe(float time, std::span<const float> view) {
    return fmt::format("Time: {:.2f}   Pan: {:.2f}  Pitch: {:.2f}  Dist: {:.2f}  Pos: ( {:.2f}, {:.2f}, {:.2f} )", time,
                       view[0], view[1], view[2], view[3], view[4], view[5]);
}

}  // namespace

int TimeLapseAnimation::AddKeyFrame(float time, float pan, float pitch, float zoomDist,
                                    const Kiln::Vector3& translation) {
    return AddKey(time, {pan, pitch, zoomDist, translation.x, translation.y, translation.z});
}

int TimeLapseAnimation::AddKeyFrame(float time, const Interaction::CameraController& camera) {
    const Kiln::Vector3 focus = camera.m_CamXformPosition->LocalPosition();
    const Values view{camera.m_Pan, camera.m_Pitch, camera.m_CamCurrentDistance, focus.x, focus.y, focus.z};
    const int index = AddKey(time, view);
    DebugKeyframeData(index, time, view);
    return index;
}

int TimeLapseAnimation::AddKey(float time, const Values& values) {
    ValidateAddKey(time);
    int index = -1;
    for (int channel = 0; channel < m_CurveCount; ++channel) {
        // The index from the last curve stands for the whole key, since the curves share their key
        // times.
        index = m_AnimationCurves[channel].AddKey(time, values[channel]);
    }
    return index;
}

void TimeLapseAnimation::ValidateAddKey(float time) {
    // The pan curve speaks for the other five. Going backwards keeps the indices still to be
    // visited valid when a key is removed.
    for (int index = static_cast<int>(Curve(kPan).Keys().size()) - 1; index >= 0; --index) {
        const float keyTime = Curve(kPan).Keys()[index].time;
        if (std::abs(keyTime - time) > kSameTime) continue;
        Kiln::Log::Info("Removing Conflicting Key at {} and time {}  keyTime of {}", index, time, keyTime);
        for (Kiln::Curve& curve : m_AnimationCurves) curve.RemoveKey(index);
    }
}

void TimeLapseAnimation::DebugKeyframeData(int index, float time, const Values& source) const {
    if (index < 0) return Kiln::Log::Warning("AddKey Failed at Time {:.2f}", time);
    // The values are read back from the curves, so the log sets what was stored beside what was
    // asked for.
    Values stored;
    for (int channel = 0; channel < m_CurveCount; ++channel) {
        stored[channel] = m_AnimationCurves[channel].Keys()[index].value;
    }
    Kiln::Log::Info("Key: {}\nKey: {}\nSrc: {}", index, Describe(Curve(kPan).Keys()[index].time, stored),
                    Describe(time, source));
}

void TimeLapseAnimation::AnimateHierachicalCamera(float time, Interaction::CameraController& camera) const {
    const auto at = [&](Channel channel) { return Curve(channel).Evaluate(time); };
    camera.CameraRestoreViewPoint({.pan = at(kPan),
                                   .pitch = at(kPitch),
                                   .zoomDistance = at(kZoomDistance),
                                   .camCurrentPosition = {at(kPositionX), at(kPositionY), at(kPositionZ)}});
}

}  // namespace Tarvanic::Orivale::TimeLapse
