#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "presentation/timelapse/TimeLapseAnimation.h"
#include "presentation/timelapse/TimeLapseAtomControl.h"

namespace Tarvanic::Orivale::TimeLapse {

/// Replays the construction of the open design while it is enabled: the atoms appear one after another as the camera
/// orbits. Every enabling generates the camera path anew. A `timeUnitIndex` is a fraction of the whole length.
class TimeLapseManager : public Kiln::Component {
public:
    void ToggleEnabled() { SetEnabled(!IsEnabled()); }
    void InitialiseTimeLapse();
    /// Sets the atoms and the camera to this moment, in seconds.
    void SetTimeLapseFrame(float time);
    float VideoLength() const { return m_VideoLength; }

    /// The key position at or before `timeUnitIndex`.
    float GetQuantizedTimeIndex(float timeUnitIndex) const;
    /// Keys the camera's present view, or the given one, at that key position.
    void AddNewKeyFrame(float timeUnitIndex);
    void AddNewKeyFrame(float timeUnitIndex, float pan, float pitch, float zoomDist, const Kiln::Vector3& translation);

    /// Shows the finished design for a thumbnail, or goes back to the moment that was showing.
    void ShowWholeDesign(bool whole);
    void ShowTimeLapseCanvas() const;
    void HideTimeLapseCanvas() const;

    const TimeLapseAnimation& Animation() const { return m_TimeLapseAnimation; }

    /// Raised with true when a time lapse has begun, and with false when it has ended.
    Kiln::Event<bool> RunningChanged;

    Kiln::Ref<Interaction::CameraController> m_CameraController;
    Kiln::Ref<Kiln::SceneObject> m_TimeLapseCanvas;
    int m_NumQuanitzedKeyFrames = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float KeyTime(float timeUnitIndex) const { return GetQuantizedTimeIndex(timeUnitIndex) * m_VideoLength; }
    void LogKey(float timeUnitIndex) const;
    /// Asks for the occlusion of what shows now.
    void RefreshOcclusion() const;

    TimeLapseAnimation m_TimeLapseAnimation;
    TimeLapseAtomControl m_TimeLapseAtomControl;
    Kiln::Ref<Kiln::Transform> m_CreationRoot;
    float m_VideoLength = 10;
};

}  // namespace Tarvanic::Orivale::TimeLapse
