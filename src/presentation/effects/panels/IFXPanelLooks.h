#pragma once

#include <array>
#include <type_traits>

#include "engine/canvas/controls/Slider.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "presentation/effects/panels/IFXPanelBase.h"

namespace Tarvanic::Orivale::UI {

/// How a panel of two looks and an amount reaches its controller.
template <class Controller, class Look>
struct IFXLooksRow {
    using ControllerType = Controller;

    float (Controller::*amount)() const;
    void (Controller::*setAmount)(float);
    Look (Controller::*look)() const;
    void (Controller::*setLook)(Look) const;
    /// Those of the panel's two buttons, in order.
    std::array<Look, 2> looks;
    /// The amount that an effect turned down to the slider's minimum comes back with when the panel opens.
    float openingAmount;
    /// Whether such an effect also comes back in the first look.
    bool opensInFirstLook;
};

/// Chooses one of two looks of an effect, and its amount. Opening it brings back an effect that was turned down to
/// nothing; any other amount it only shows, so that an effect that is off stays off until the slider moves.
template <const auto& Row>
class IFXPanelLooks : public IFXPanelBase {
public:
    using Controller = typename std::remove_cvref_t<decltype(Row)>::ControllerType;

    /// For the buttons, in order.
    void SetLook(int index) {
        ((*m_Controller).*Row.setLook)(Row.looks.at(index));
        UpdateButtons();
    }
    void UpdateButtons() {
        const auto look = ((*m_Controller).*Row.look)();
        for (int index = 0; index < 2; ++index) ShowChosen(*m_LookButtons.at(index), look == Row.looks.at(index));
    }
    float amountAccessor() const { return ((*m_Controller).*Row.amount)(); }
    void SetAmountAccessor(float amount) { ((*m_Controller).*Row.setAmount)(amount); }

    Kiln::Ref<Controller> m_Controller;
    Kiln::Ref<Kiln::Slider> m_AmountSlider;
    std::array<Kiln::Ref<Kiln::Button>, 2> m_LookButtons;

private:
    bool IsEffectValid() const override { return m_Controller && m_Controller->IsValid(); }
    void SetInitialInterfaceState() override {
        const bool isTurnedDown = amountAccessor() == m_AmountSlider->MinValue();
        if (isTurnedDown && Row.opensInFirstLook) ((*m_Controller).*Row.setLook)(Row.looks[0]);
        m_AmountSlider->SetValueWithoutNotify(isTurnedDown ? Row.openingAmount : amountAccessor());
        // Also when the slider already stood at the opening amount: what it shows is what the effect has.
        if (isTurnedDown) SetAmountAccessor(m_AmountSlider->Value());
        UpdateButtons();
    }
};

namespace IFX = Orivale3D::DesignStudio::IFX;

using TiltShiftMode = TiltShiftEffect::Mode;

/// The band and the iris; a blur area of nothing comes back at 3.
inline constexpr IFXLooksRow<IFX::IFXX_TiltShiftController, TiltShiftMode> kTiltShiftLooks{
    &IFX::IFXX_TiltShiftController::blurAreaAccessor,
    &IFX::IFXX_TiltShiftController::SetBlurAreaAccessor,
    &IFX::IFXX_TiltShiftController::tiltShiftMode,
    &IFX::IFXX_TiltShiftController::SetTiltShiftMode,
    {TiltShiftMode::TiltShiftMode, TiltShiftMode::IrisMode},
    3,
    false};
/// Black and white; an amount of nothing comes back at 0.3, in black.
inline constexpr IFXLooksRow<IFX::IFXX_VignetteController, bool> kVignetteLooks{
    &IFX::IFXX_VignetteController::intensityAccessor,
    &IFX::IFXX_VignetteController::SetIntensityAccessor,
    &IFX::IFXX_VignetteController::vignetteIsBlackAccessor,
    &IFX::IFXX_VignetteController::SetVignetteIsBlackAccessor,
    {true, false},
    0.3F,
    true};

/// Chooses the form and the extent of the tilt shift.
struct IFXPanelTiltShift final : IFXPanelLooks<kTiltShiftLooks> {
    void Set_TiltShiftMode() { SetLook(0); }
    void Set_IrisShiftMode() { SetLook(1); }
    float blurAreaAccessor() const { return amountAccessor(); }
    void SetBlurAreaAccessor(float area) { SetAmountAccessor(area); }
};

/// Chooses the colour and the amount of the vignette.
struct IFXPanelVignette final : IFXPanelLooks<kVignetteLooks> {
    void SetVignetteBlack() { SetLook(0); }
    void SetVignetteWhite() { SetLook(1); }
    float intensityAccessor() const { return amountAccessor(); }
    void SetIntensityAccessor(float intensity) { SetAmountAccessor(intensity); }
};

}  // namespace Tarvanic::Orivale::UI
