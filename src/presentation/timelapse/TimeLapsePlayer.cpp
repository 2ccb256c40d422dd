/*
 * Drives the time lapse through the slider: playback advances a clock in OnUpdate and sets the
 * slider, whose change event reaches TimeLineChanged, which sets the scene. Recording leaves the
 * slider aside; its routine sets the scene directly and waits for each picture. Starting a
 * recording ends playback, and Stop ends either one when the time lapse begins or ends or this
 * component is disabled.
 */
#include "presentation/timelapse/TimeLapsePlayer.h"

#include <algorithm>

#include "editor/project/TrophyProject.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "foundation/time/UniversalDateTime.h"
#include "presentation/timelapse/TimeLapseManager.h"

namespace Tarvanic::Orivale::TimeLapse {
namespace {

std::string RecordingName() {
    const std::string stamp = TarvanicStudios::Core::Formatting::UniversalDateTime::GetTimeStamp_YMD_HMS();
    const auto* project = Kiln::FindComponent<TrophyProject>();
    return project ? stamp + '_' + project->PureTrophyFileName() : stamp;
}

}  // namespace

void TimeLapsePlayer::OnCreate() {
    m_TimeLapseManager = Kiln::FindComponent<TimeLapseManager>();
    m_TimeLapseManager->RunningChanged.Subscribe(*this, [this](bool) { Stop(); });
}

void TimeLapsePlayer::OnFirstFrame() {
    m_Recording.width = Kiln::Screen::Width();
    m_Recording.height = Kiln::Screen::Height();
}

void TimeLapsePlayer::OnUpdate() {
    if (!m_IsPlaying) return;
    const float length = m_TimeLapseManager->VideoLength();
    m_TimeIndex += Kiln::Time::Delta();
    if (m_TimeIndex > length) m_TimeIndex = 0;
    m_TimeLineSlider->SetValue(length > 0 ? m_TimeIndex / length : 0);
}

void TimeLapsePlayer::OnDisable() {
    Stop();
    DisableAllListeners();
}

void TimeLapsePlayer::SetListenerForPlaying() {
    m_ButtonPlay->Clicked.Subscribe(*this, &TimeLapsePlayer::ButtonPlayerPlay);
    m_ButtonKeyframe->Clicked.Subscribe(*this, &TimeLapsePlayer::ButtonAddKeyframe);
    m_ButtonRecord->Clicked.Subscribe(*this, &TimeLapsePlayer::ButtonMakeRecording);
    m_TimeLineSlider->ValueChanged.Subscribe(*this, &TimeLapsePlayer::TimeLineChanged);
}

void TimeLapsePlayer::DisableAllListeners() {
    for (Kiln::Button* button : {m_ButtonPlay, m_ButtonKeyframe, m_ButtonRecord}) {
        if (button) button->Clicked.Unsubscribe(*this);
    }
    if (m_TimeLineSlider) m_TimeLineSlider->ValueChanged.Unsubscribe(*this);
}

void TimeLapsePlayer::SetPlaying(bool playing) {
    if (std::exchange(m_IsPlaying, playing) != playing) PlayingChanged(playing);
}

void TimeLapsePlayer::Stop() {
    SetPlaying(false);
    // Done without a notification, because TimeLineChanged would set a frame on a time lapse that
    // may just have ended.
    if (m_TimeLineSlider) m_TimeLineSlider->SetValueWithoutNotify(0);
    if (!m_IsRecording) return;
    Kiln::Log::Warning("TimeLapsePlayer: The time lapse ended before its recording was complete");
    // The routine stops before the recorder is released, or Record could go on asking it for
    // frames.
    StopAllRoutines();
    EndRecording();
}

void TimeLapsePlayer::ButtonPlayerPlay() {
    if (m_IsRecording) return Kiln::Log::Warning("Attempting to Play Timelapse whilst recording");
    SetPlaying(!m_IsPlaying);
    // Playback starts from the knob, which may have been dragged since: 0.5 of a 10 second length
    // is 5 seconds.
    m_TimeIndex = Kiln::Clamp01(m_TimeLineSlider->Value()) * m_TimeLapseManager->VideoLength();
}

void TimeLapsePlayer::ButtonAddKeyframe() {
    if (m_IsRecording) return Kiln::Log::Warning("Attempting to AddKeyframe whilst recording");
    // During playback the knob can stand between key positions, so it moves back to one, and knob
    // and key agree.
    m_TimeLineSlider->SetValue(m_TimeLapseManager->GetQuantizedTimeIndex(m_TimeLineSlider->Value()));
    m_TimeLapseManager->AddNewKeyFrame(m_TimeLineSlider->Value());
}

void TimeLapsePlayer::TimeLineChanged(float value) {
    if (!m_IsPlaying && !m_IsRecording) {
        // A notification here would call this method again with the snapped value and lose the
        // moment under the finger.
        m_TimeLineSlider->SetValueWithoutNotify(m_TimeLapseManager->GetQuantizedTimeIndex(value));
    }
    m_TimeLapseManager->SetTimeLapseFrame(m_TimeLapseManager->VideoLength() * value);
}

void TimeLapsePlayer::ButtonMakeRecording() {
    if (m_IsRecording) return;
    m_ScreenRecorder->InitialiseRecorder(RecordingName(), m_Recording);
    SetPlaying(false);
    m_IsRecording = true;
    m_TimeLapseManager->HideTimeLapseCanvas();
    StartRoutine(Record());
}

Kiln::Routine TimeLapsePlayer::Record() {
    const float length = m_TimeLapseManager->VideoLength();
    const float frameDeltaTime = 1 / static_cast<float>(std::max(m_FrameRate, 1));
    // Time moves by a fixed step, however long a picture takes to write. The step comes before the
    // frame, so a time past the end is held to the length: 1 second at 4 frames a second gives
    // 0.25, 0.5, 0.75, 1 and 1.
    for (float time = 0; time <= length && !m_ScreenRecorder->Frames().HasFailed();) {
        time += frameDeltaTime;
        m_TimeLapseManager->SetTimeLapseFrame(std::min(time, length));
        co_await m_ScreenRecorder->RecordCameraEndOfFrame(m_Recording.exportMaxFrames);
        co_await Kiln::NextFrame{};
    }
    // Comes before the event, so that listeners find IsRecording false.
    EndRecording();
    RecordingFinished(!m_ScreenRecorder->Frames().HasFailed());
}

void TimeLapsePlayer::EndRecording() {
    m_IsRecording = false;
    m_TimeIndex = 0;
    if (m_ScreenRecorder) m_ScreenRecorder->DeinitialiseRecorder();
    // When the manager's own end has cut the recording off, its canvas is already hidden and has
    // to stay so.
    if (m_TimeLapseManager && m_TimeLapseManager->IsActiveAndEnabled()) m_TimeLapseManager->ShowTimeLapseCanvas();
}

}  // namespace Tarvanic::Orivale::TimeLapse
