#include "presentation/capture/ScreenshotCameraToolAsset.h"

#include <tuple>

#include "editor/interaction/CameraController.h"
#include "editor/project/AppModeController.h"
#include "settings/CustomSettings.h"

namespace {

using Tarvanic::Orivale::Interaction::CameraController;

auto LookOf(ScreenshotCameraToolAsset::CameraPropertiesCache& slot) {
    return std::tie(slot.m_EnvironmentMode, slot.m_EnvironmentLodLevel, slot.m_MirrorEnabled, slot.m_MirrorIntensity,
                    slot.m_ShadowStrengthEnabled, slot.m_ShadowStrength, slot.m_TiltShiftEnabled, slot.m_TiltShiftModeB,
                    slot.m_TiltShiftBlurArea, slot.m_TiltShiftMaxBlurSize, slot.m_VignetteEnabled,
                    slot.m_VignetteIsBlack, slot.m_VignetteAmount, slot.m_ColourGradingIndex,
                    slot.m_ColourGradingBlend);
}

/// In the same order.
auto CurrentLook() {
    auto& look = TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings();
    return std::tie(look.IFX_EnvironmentMode, look.IFX_EnvironmentLodLevel, look.IFX_MirrorEnabled,
                    look.IFX_MirrorIntensity, look.IFX_ShadowStrengthEnabled, look.IFX_ShadowStrength,
                    look.IFX_TiltShiftEnabled, look.IFX_TiltShiftModeB, look.IFX_TiltShiftBlurArea,
                    look.IFX_TiltShiftMaxBlurSize, look.IFX_VignetteEnabled, look.IFX_VignetteIsBlack,
                    look.IFX_VignetteAmount, look.IFX_ColourGradingIndex, look.IFX_ColourGradingBlend);
}

}  // namespace

bool ScreenshotCameraToolAsset::CanUse(int index) const {
    return index >= 0 && index < std::ssize(m_CameraCache) && Kiln::FindComponent<CameraController>() &&
           Kiln::FindComponent<AppModeController>();
}

void ScreenshotCameraToolAsset::AddCameraCache(int index) {
    if (!CanUse(index)) return;
    CameraPropertiesCache& slot = m_CameraCache[index];
    const float fieldOfView = slot.camFieldOfView;
    Kiln::FindComponent<CameraController>()->CameraCacheViewPoint(slot);
    slot.camFieldOfView = fieldOfView;
    slot.m_AppMode = Kiln::FindComponent<AppModeController>()->GetAppMode();
    if (slot.m_AppMode == AppModeController::eAppMode::Photostudio) LookOf(slot) = CurrentLook();
}

void ScreenshotCameraToolAsset::LoadCameraCache(int index) {
    if (!CanUse(index)) return;
    CameraPropertiesCache& slot = m_CameraCache[index];
    Kiln::FindComponent<CameraController>()->CameraRestoreViewPoint(slot);
    if (slot.m_AppMode == AppModeController::eAppMode::Photostudio) CurrentLook() = LookOf(slot);
}
