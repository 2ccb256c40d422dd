#pragma once

#include "presentation/effects/panels/IFXPanelBase.h"

namespace Kiln {
class Slider;
}
namespace Orivale3D::DesignStudio::IFX {
class IFXX_VignetteController;
}

namespace Tarvanic::Orivale::UI {

/// Chooses the colour and the amount of the vignette. Opening it brings back a vignette that was turned down to
/// nothing, at 0.3 and in black; any other amount it only shows.
class IFXPanelVignette final : public IFXPanelBase {
public:
    void SetVignetteBlack();
    void SetVignetteWhite();
    void UpdateButtons();
    float intensityAccessor() const;
    void SetIntensityAccessor(float intensity);

    Kiln::Ref<Orivale3D::DesignStudio::IFX::IFXX_VignetteController> m_IFXX_VignetteController;
    Kiln::Ref<Kiln::Slider> m_VignetteAmountSlider;
    Kiln::Ref<Kiln::Button> m_BlackButton;
    Kiln::Ref<Kiln::Button> m_WhiteButton;

private:
    bool IsEffectValid() const override;
    void SetInitialInterfaceState() override;
};

}  // namespace Tarvanic::Orivale::UI
