/*
 * Runs the scene panel and its three sub-panels of one slider each. A chosen mode goes to
 * IFXX_Background first; UpdateButtons then reads the mode from the settings, lights its button
 * and opens the sub-panels that suit it. Each sub-panel fetches its value from its own controller
 * whenever it opens.
 */
#include "presentation/effects/panels/IFXPanelScene.h"

#include "engine/canvas/controls/Slider.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_ShadowStrength.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI {

using namespace TarvanicStudios::Features::ApplicationSettings;

void IFXSubPanel::OpenPanel() {
    // Leaves the object as it was, so a sub-panel that CloseSubPanels has just hidden stays
    // hidden.
    if (!IsEffectValid()) return;
    Object().SetActive(true);
    ShowValue();
}

float IFXPanelShadows::intensityAccessor() const {
    return m_IFXX_ShadowStrength->strengthAccessor();
}

void IFXPanelShadows::SetIntensityAccessor(float strength) {
    m_IFXX_ShadowStrength->SetStrengthAccessor(strength);
}

bool IFXPanelShadows::IsEffectValid() const {
    return m_IFXX_ShadowStrength->IsValid();
}

void IFXPanelShadows::ShowValue() {
    m_StrengthSlider->SetValue(intensityAccessor());
}

float IFXPanelMirror::intensityAccessor() const {
    return m_IFXX_MirrorController->mirrorIntensityAccessor();
}

void IFXPanelMirror::SetIntensityAccessor(float intensity) {
    m_IFXX_MirrorController->SetMirrorIntensityAccessor(intensity);
}

bool IFXPanelMirror::IsEffectValid() const {
    return m_IFXX_MirrorController->IsValid();
}

void IFXPanelMirror::ShowValue() {
    m_IntensitySlider->SetValue(intensityAccessor());
}

float IFXPanelSkyBox::environmentLodValue() const {
    return m_IFXX_Background->environmentLodValue();
}

void IFXPanelSkyBox::SetEnvironmentLodValue(float value) {
    m_IFXX_Background->SetEnvironmentLodValue(value);
}

bool IFXPanelSkyBox::IsEffectValid() const {
    return m_IFXX_Background->IsValid();
}

void IFXPanelSkyBox::ShowValue() {
    m_EnvironmentLodSlider->SetValue(environmentLodValue());
}

void IFXPanelScene::SetEnvironmentMode(int value) {
    // Has to come before UpdateButtons, which looks at the stored mode and not at this value.
    m_IFXX_Background->SetEnvironmentMode(value);
    UpdateButtons();
}

void IFXPanelScene::UpdateButtons() {
    const eEnvironmentMode mode = CustomSettings::Settings().IFX_EnvironmentMode;
    ShowChosen(*m_SceneNoGridButton, mode == eEnvironmentMode::NoGrid);
    ShowChosen(*m_SceneGridButton, mode == eEnvironmentMode::Grid);
    ShowChosen(*m_SceneEnvironmentButton, mode == eEnvironmentMode::Skybox);

    // Closing all three first leaves no slider of the previous mode behind. From Grid to NoGrid,
    // the shadow and mirror panels close and open again, which also refreshes their sliders.
    CloseSubPanels();
    if (mode == eEnvironmentMode::Skybox) {
        m_IFXPanelSkyBox->OpenPanel();
    } else {
        // Reached in every mode but Skybox. The two check their effects separately, so one can
        // open without the other.
        m_IFXPanelShadows->OpenPanel();
        m_IFXPanelMirror->OpenPanel();
    }
}

void IFXPanelScene::ClosePanelCallback() {
    // The sub-panels are objects of their own with their own active state, so they are closed one
    // by one before the base method hides this panel.
    CloseSubPanels();
    IFXPanelBase::ClosePanelCallback();
}

bool IFXPanelScene::IsEffectValid() const {
    // Asks about the background alone. A shadow or mirror that cannot run keeps only its own
    // sub-panel shut, not the whole panel.
    return m_IFXX_Background->IsValid();
}

void IFXPanelScene::CloseSubPanels() {
    m_IFXPanelShadows->ClosePanelCallback();
    m_IFXPanelMirror->ClosePanelCallback();
    m_IFXPanelSkyBox->ClosePanelCallback();
}

}  // namespace Tarvanic::Orivale::UI
