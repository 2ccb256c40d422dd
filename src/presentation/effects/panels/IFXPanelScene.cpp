#include "presentation/effects/panels/IFXPanelScene.h"

#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI {

using namespace TarvanicStudios::Features::ApplicationSettings;

void IFXPanelScene::SetEnvironmentMode(int value) {
    m_IFXX_Background->SetEnvironmentMode(value);
    UpdateButtons();
}

void IFXPanelScene::UpdateButtons() {
    const eEnvironmentMode mode = CustomSettings::Settings().IFX_EnvironmentMode;
    ShowChosen(*m_SceneNoGridButton, mode == eEnvironmentMode::NoGrid);
    ShowChosen(*m_SceneGridButton, mode == eEnvironmentMode::Grid);
    ShowChosen(*m_SceneEnvironmentButton, mode == eEnvironmentMode::Skybox);

    CloseSubPanels();
    if (mode == eEnvironmentMode::Skybox) {
        m_IFXPanelSkyBox->OpenPanel();
    } else {
        m_IFXPanelShadows->OpenPanel();
        m_IFXPanelMirror->OpenPanel();
    }
}

void IFXPanelScene::ClosePanelCallback() {
    CloseSubPanels();
    IFXPanelBase::ClosePanelCallback();
}

void IFXPanelScene::CloseSubPanels() {
    m_IFXPanelShadows->ClosePanelCallback();
    m_IFXPanelMirror->ClosePanelCallback();
    m_IFXPanelSkyBox->ClosePanelCallback();
}

}  // namespace Tarvanic::Orivale::UI
