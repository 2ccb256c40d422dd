#pragma once

#include "presentation/effects/panels/IFXPanelBase.h"

namespace Kiln {
class Slider;
}
namespace Orivale3D::DesignStudio::IFX {
class IFXX_TiltShiftController;
}

namespace Tarvanic::Orivale::UI {

/// Chooses the form and the extent of the tilt shift. Opening it brings back an effect that was turned down to
/// nothing, at a blur area of 3; any other area it only shows.
class IFXPanelTiltShift final : public IFXPanelBase {
public:
    void Set_TiltShiftMode();
    void Set_IrisShiftMode();
    void UpdateButtons();
    float blurAreaAccessor() const;
    void SetBlurAreaAccessor(float area);

    Kiln::Ref<Orivale3D::DesignStudio::IFX::IFXX_TiltShiftController> m_IFXX_TiltShiftController;
    Kiln::Ref<Kiln::Slider> m_BlurAreaSlider;
    Kiln::Ref<Kiln::Button> m_TiltButton;
    Kiln::Ref<Kiln::Button> m_IrisButton;

private:
    bool IsEffectValid() const override;
    void SetInitialInterfaceState() override;
};

}  // namespace Tarvanic::Orivale::UI
