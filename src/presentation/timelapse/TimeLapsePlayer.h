#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "presentation/recorders/ScreenRecorders.h"

namespace Kiln {
class Button;
class Slider;
}  // namespace Kiln

namespace Tarvanic::Orivale::TimeLapse {

class TimeLapseManager;

/// Plays, scrubs, keys and records the time lapse from a timeline and three buttons. It must not sit under their
/// canvas, which is hidden while it records.
class TimeLapsePlayer : public Kiln::Component {
public:
    void ButtonPlayerPlay();
    void ButtonAddKeyframe();
    /// Writes the whole time lapse as numbered pictures, one each frame.
    void ButtonMakeRecording();
    /// While stopped, the knob snaps to a key position and the scene shows the moment under the finger.
    void TimeLineChanged(float value);

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsRecording() const { return m_IsRecording; }
    Kiln::Event<bool> PlayingChanged;
    /// With whether every frame was written. A recording that is cut off by the time lapse's end does not raise it.
    Kiln::Event<bool> RecordingFinished;

    Kiln::Ref<ScreenRecorderRenderTexture> m_ScreenRecorder;
    Kiln::Ref<Kiln::Slider> m_TimeLineSlider;
    Kiln::Ref<Kiln::Button> m_ButtonPlay;
    Kiln::Ref<Kiln::Button> m_ButtonKeyframe;
    Kiln::Ref<Kiln::Button> m_ButtonRecord;
    int m_FrameRate = 30;
    /// Its size becomes the screen's before the first frame.
    ScreenRecorderBase::Options m_Recording;

private:
    void OnCreate() override;
    void OnEnable() override { SetListenerForPlaying(); }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetListenerForPlaying();
    void DisableAllListeners();
    void SetPlaying(bool playing);
    void Stop();
    Kiln::Routine Record();
    void EndRecording();

    Kiln::Ref<TimeLapseManager> m_TimeLapseManager;
    float m_TimeIndex = 0;  ///< Seconds
    bool m_IsPlaying = false;
    bool m_IsRecording = false;
};

}  // namespace Tarvanic::Orivale::TimeLapse
