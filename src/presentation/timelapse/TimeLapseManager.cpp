/*
 * Ties the atoms, the camera path and the camera together for as long as the component is enabled.
 * Enabling takes over the atoms, generates the path and shows its first moment; SetTimeLapseFrame
 * then sets both atoms and camera for a given time, and disabling hands the design back. New keys
 * go through KeyTime, which rounds the position down before scaling it to seconds.
 */
#include "presentation/timelapse/TimeLapseManager.h"

#include <cmath>

#include "editor/DesignerTags.h"
#include "editor/interaction/CameraController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "presentation/timelapse/ProceduralAnimatorLegacy.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::TimeLapse {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void TimeLapseManager::OnCreate() {
    m_CreationRoot = Kiln::FindWithTag(DesignerTags::kRootCreation)->Transform();
    HideTimeLapseCanvas();
}

void TimeLapseManager::OnEnable() {
    ShowTimeLapseCanvas();
    // The atoms come first because the path is generated from their number and bounds.
    // PopulateAnimation leaves them shown, and the frame at 0 below takes them back to the start.
    m_TimeLapseAtomControl.Initialise(*m_CreationRoot);
    InitialiseTimeLapse();
    m_CameraController->m_ClampCameraRotation = false;
    SetTimeLapseFrame(0);
    RunningChanged(true);
}

void TimeLapseManager::OnDisable() {
    // With the lock on, nothing is put back and RunningChanged stays silent.
    if (CustomSettings::Settings().AppInteractionIsLocked) {
        return Kiln::Log::Warning(
            "OnDisable: CustomSettings.m_StaticCustomSettingsAsset.AppInteractionIsLocked - Assuming Quitting");
    }
    if (m_CameraController) m_CameraController->m_ClampCameraRotation = true;
    m_TimeLapseAtomControl.Deinitialise();
    // Follows the restoring of the atoms, so that the occlusion is that of the design as it was
    // found.
    RefreshOcclusion();
    HideTimeLapseCanvas();
    RunningChanged(false);
}

// Discards keys added by hand, since PopulateAnimation clears the animation first.
void TimeLapseManager::InitialiseTimeLapse() {
    m_VideoLength = ProceduralAnimatorLegacy::PopulateAnimation(m_TimeLapseAnimation, m_TimeLapseAtomControl,
                                                                *Kiln::Camera::Main(), m_NumQuanitzedKeyFrames);
}

void TimeLapseManager::SetTimeLapseFrame(float time) {
    m_TimeLapseAtomControl.SetAtomVisibilityByTime(time, m_VideoLength);
    m_TimeLapseAnimation.AnimateHierachicalCamera(time, *m_CameraController);
    RefreshOcclusion();
}

void TimeLapseManager::RefreshOcclusion() const {
    // The view jumps without easing, so the camera never sees it move: the occlusion of what showed before would stay.
    if (m_CameraController) m_CameraController->ForceHBAORender();
}

// With 10 positions 0.37 becomes floor(3.7) / 10, or 0.3, and 1 stays 1. A count of 0 or less
// returns the value unrounded and avoids the division.
float TimeLapseManager::GetQuantizedTimeIndex(float timeUnitIndex) const {
    if (m_NumQuanitzedKeyFrames <= 0) return timeUnitIndex;
    const auto positions = static_cast<float>(m_NumQuanitzedKeyFrames);
    return std::floor(positions * timeUnitIndex) / positions;
}

void TimeLapseManager::AddNewKeyFrame(float timeUnitIndex) {
    m_TimeLapseAnimation.AddKeyFrame(KeyTime(timeUnitIndex), *m_CameraController);
    LogKey(timeUnitIndex);
}

void TimeLapseManager::AddNewKeyFrame(float timeUnitIndex, float pan, float pitch, float zoomDist,
                                      const Kiln::Vector3& translation) {
    m_TimeLapseAnimation.AddKeyFrame(KeyTime(timeUnitIndex), pan, pitch, zoomDist, translation);
    LogKey(timeUnitIndex);
}

void TimeLapseManager::LogKey(float timeUnitIndex) const {
    const float quantized = GetQuantizedTimeIndex(timeUnitIndex);
    const float position = quantized * static_cast<float>(m_NumQuanitzedKeyFrames);
    Kiln::Log::Info("Time: {}  Quant: {}  [{}]  Key: {} [{}]", timeUnitIndex, quantized, KeyTime(timeUnitIndex),
                    static_cast<int>(position), position);
}

void TimeLapseManager::ShowWholeDesign(bool whole) {
    if (whole) {
        m_TimeLapseAtomControl.RestoreRenderersDefaultState();
    } else {
        // NumberShown survives the restoring, which changes renderers but not the count, so
        // setting it again brings back the same atoms and hides the containers.
        m_TimeLapseAtomControl.SetAtomVisibilityByCount(m_TimeLapseAtomControl.NumberShown());
    }
    RefreshOcclusion();
}

void TimeLapseManager::ShowTimeLapseCanvas() const {
    if (m_TimeLapseCanvas) m_TimeLapseCanvas->SetActive(true);
}

void TimeLapseManager::HideTimeLapseCanvas() const {
    if (m_TimeLapseCanvas) m_TimeLapseCanvas->SetActive(false);
}

}  // namespace Tarvanic::Orivale::TimeLapse
