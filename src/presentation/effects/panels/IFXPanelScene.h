#pragma once

#include "engine/canvas/controls/Slider.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_ShadowStrength.h"
#include "presentation/effects/panels/IFXPanelBase.h"

namespace Tarvanic::Orivale::UI {

/// A part of the scene panel: one slider for one value of one controller.
template <class Controller, auto Getter, auto Setter>
class IFXSubPanel final : public Kiln::Component {
public:
    void OpenPanel() {
        if (!m_Controller->IsValid()) return;
        Object().SetActive(true);
        m_Slider->SetValue(Value());
    }
    void ClosePanelCallback() { Object().SetActive(false); }

    float Value() const { return ((*m_Controller).*Getter)(); }
    void SetValue(float value) { ((*m_Controller).*Setter)(value); }

    Kiln::Ref<Controller> m_Controller;
    Kiln::Ref<Kiln::Slider> m_Slider;

private:
    void OnCreate() override { ClosePanelCallback(); }
};

namespace IFX = Orivale3D::DesignStudio::IFX;

using IFXPanelShadows = IFXSubPanel<IFX::IFXX_ShadowStrength, &IFX::IFXX_ShadowStrength::strengthAccessor,
                                    &IFX::IFXX_ShadowStrength::SetStrengthAccessor>;
using IFXPanelMirror = IFXSubPanel<IFX::IFXX_MirrorController, &IFX::IFXX_MirrorController::mirrorIntensityAccessor,
                                   &IFX::IFXX_MirrorController::SetMirrorIntensityAccessor>;
using IFXPanelSkyBox = IFXSubPanel<IFX::IFXX_Background, &IFX::IFXX_Background::environmentLodValue,
                                   &IFX::IFXX_Background::SetEnvironmentLodValue>;

/// Chooses between the ground, with its shadow and mirror, and the sky, with its blur.
class IFXPanelScene final : public IFXPanelBase {
public:
    void SetEnvironmentMode(int value);
    void UpdateButtons();
    void ClosePanelCallback() override;

    Kiln::Ref<IFX::IFXX_Background> m_IFXX_Background;
    Kiln::Ref<IFXPanelShadows> m_IFXPanelShadows;
    Kiln::Ref<IFXPanelMirror> m_IFXPanelMirror;
    Kiln::Ref<IFXPanelSkyBox> m_IFXPanelSkyBox;
    Kiln::Ref<Kiln::Button> m_SceneNoGridButton;
    Kiln::Ref<Kiln::Button> m_SceneGridButton;
    Kiln::Ref<Kiln::Button> m_SceneEnvironmentButton;

private:
    bool IsEffectValid() const override { return m_IFXX_Background->IsValid(); }
    void SetInitialInterfaceState() override { UpdateButtons(); }

    void CloseSubPanels();
};

}  // namespace Tarvanic::Orivale::UI
