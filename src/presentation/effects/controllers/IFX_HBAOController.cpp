/*
 * Drives the main camera's HBAO by two independent settings: the quality mode picks the preset,
 * and the refresh mode decides whether the component is enabled. DisableEffect and RestoreEffect
 * both lead to FollowView, the first as a moving view and the second as a resting one.
 */
#include "presentation/effects/controllers/IFX_HBAOController.h"

#include "engine/render/Camera.h"
#include "presentation/effects/HBAO.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void IFX_HBAOController::OnCreate() {
    // The quality and render methods work on this reference, so OnCreate has to run before them.
    m_HBAO = Kiln::Camera::Main()->GetComponent<HBAO>();
    if (m_Panel) m_Panel->SetActive(false);
}

void IFX_HBAOController::SetEnhancedQuality() const {
    m_HBAO->ApplyPreset(HBAO::Preset::HighestQuality);
    m_HBAO->SetRenderThisFrameHBAO(true);
}

void IFX_HBAOController::SetPerformanceQuality(bool forceRefresh) const {
    m_HBAO->ApplyPreset(HBAO::Preset::Custom);
    m_HBAO->SetRenderThisFrameHBAO(forceRefresh);
}

void IFX_HBAOController::SetQualityStateForImageEffect(bool isStatic) const {
    const IFXQualityMode mode = CustomSettings::Settings().CapIFXHBAOQualityMode;
    // Dynamic while the view moves fails both tests and, not being Auto, gets the performance
    // preset. Auto reaches neither branch and keeps the current preset.
    if (mode == IFXQualityMode::Enhanced || (mode == IFXQualityMode::Dynamic && isStatic)) {
        SetEnhancedQuality();
    } else if (mode != IFXQualityMode::Auto) {
        SetPerformanceQuality(false);
    }
}

void IFX_HBAOController::ForceRender() const {
    if (CustomSettings::Settings().CapIFXHBAORefreshMode != IFXRefreshMode::Never) m_HBAO->SetRenderThisFrameHBAO(true);
}

void IFX_HBAOController::SetQualityForScreenshot() {
    // Asks neither mode, so a screenshot has the effect even when the refresh mode is Never.
    SetEnhancedQuality();
    m_HBAO->SetEnabled(true);
}

void IFX_HBAOController::FollowView(bool isStatic) const {
    SetQualityStateForImageEffect(isStatic);
    const IFXRefreshMode mode = CustomSettings::Settings().CapIFXHBAORefreshMode;
    // Never gives false whether the view moves or rests. Auto leaves the component as it was last
    // switched.
    if (mode != IFXRefreshMode::Auto)
        m_HBAO->SetEnabled(mode == IFXRefreshMode::Always || (mode == IFXRefreshMode::Dynamic && isStatic));
}

}  // namespace Orivale3D::DesignStudio::IFX
