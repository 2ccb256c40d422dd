#pragma once

#include "presentation/effects/panels/IFXPanelBase.h"

namespace Orivale3D::DesignStudio::IFX {
class IFXX_Background;
class IFXX_MirrorController;
class IFXX_ShadowStrength;
}  // namespace Orivale3D::DesignStudio::IFX

namespace Tarvanic::Orivale::UI {

namespace IFX = Orivale3D::DesignStudio::IFX;

/// A part of the scene panel: one slider for one value of one controller. It starts hidden, and opening it shows the
/// controller's value.
class IFXSubPanel : public Kiln::Component {
public:
    /// Does nothing if the effect cannot run here.
    void OpenPanel();
    void ClosePanelCallback() { Object().SetActive(false); }

private:
    void OnCreate() override { ClosePanelCallback(); }

    virtual bool IsEffectValid() const = 0;
    virtual void ShowValue() = 0;
};

/// How dark the shadow is.
class IFXPanelShadows final : public IFXSubPanel {
public:
    float intensityAccessor() const;
    void SetIntensityAccessor(float strength);

    Kiln::Ref<IFX::IFXX_ShadowStrength> m_IFXX_ShadowStrength;
    Kiln::Ref<Kiln::Slider> m_StrengthSlider;

private:
    bool IsEffectValid() const override;
    void ShowValue() override;
};

/// How strongly the floor mirrors the design.
class IFXPanelMirror final : public IFXSubPanel {
public:
    float intensityAccessor() const;
    void SetIntensityAccessor(float intensity);

    Kiln::Ref<IFX::IFXX_MirrorController> m_IFXX_MirrorController;
    Kiln::Ref<Kiln::Slider> m_IntensitySlider;

private:
    bool IsEffectValid() const override;
    void ShowValue() override;
};

/// How blurred the sky is.
class IFXPanelSkyBox final : public IFXSubPanel {
public:
    float environmentLodValue() const;
    void SetEnvironmentLodValue(float value);

    Kiln::Ref<IFX::IFXX_Background> m_IFXX_Background;
    Kiln::Ref<Kiln::Slider> m_EnvironmentLodSlider;

private:
    bool IsEffectValid() const override;
    void ShowValue() override;
};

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
    bool IsEffectValid() const override;
    void SetInitialInterfaceState() override { UpdateButtons(); }

    void CloseSubPanels();
};

}  // namespace Tarvanic::Orivale::UI
