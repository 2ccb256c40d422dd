#pragma once

#include "engine/scene/Component.h"
#include "presentation/effects/IFX_Interface.h"
#include "settings/CustomSettingsAsset.h"

namespace Tarvanic::Orivale::UI {
class ButtonIconBlock;
}

namespace Orivale3D::DesignStudio::IFX {

/// The record that the look of the studio is stored in.
using StudioLook = TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset;

/// The settings of this run, where the controllers keep the look.
StudioLook& StoredStudioLook();

/// An effect's amount in the settings, with the flag that says whether the effect is on: exactly while the amount is
/// above 0.
template <float StudioLook::* Amount, bool StudioLook::* IsOn>
struct StoredAmount {
    static float Get() { return StoredStudioLook().*Amount; }
    static bool IsSwitchedOn() { return StoredStudioLook().*IsOn; }
    static void Set(float amount) {
        StoredStudioLook().*Amount = amount;
        StoredStudioLook().*IsOn = amount > 0;
    }
    static void SwitchOff() { StoredStudioLook().*IsOn = false; }
};

/// Drives one effect that the user can tune. It has no state of its own: the look lives in the settings, and is applied
/// whenever the controller is enabled.
class EffectController : public Kiln::Component, public IFX_Interface {
public:
    /// Whether the effect can run here.
    virtual bool IsValid() const { return true; }

    void SetQualityForScreenshot() override {}
    void SetQualityForRealtime() override {}

    virtual void ViewpointIsChanging(bool isPhotostudio) { DisableEffect(isPhotostudio); }
    virtual void ViewpointIsStatic(bool isPhotostudio) { RestoreEffect(isPhotostudio); }

    /// Opens the effect's panel.
    Kiln::Ref<Tarvanic::Orivale::UI::ButtonIconBlock> m_ControllerButton;
    /// A marker on the button, for the effects that have one, shown while the effect is on.
    Kiln::Ref<Kiln::SceneObject> m_ControllerActiveIcon;

protected:
    static StudioLook& Settings() { return StoredStudioLook(); }

    void OfferButton(bool offered) const;
    void TintButton(bool on) const;
    void ShowActiveIcon(bool on) const;

private:
    void OnEnable() override { ValidateEffect(); }
};

/// The controller of an effect that one stored amount tunes and switches.
template <float StudioLook::* Amount, bool StudioLook::* IsOn>
class AmountController : public EffectController {
protected:
    using Stored = StoredAmount<Amount, IsOn>;

    void SetAmount(float amount) const {
        Stored::Set(amount);
        ShowStoredAmount();
    }
    /// On the effect, and on the button.
    void ShowStoredAmount() const {
        ApplyAmount(Stored::Get(), Stored::IsSwitchedOn());
        TintButton(Stored::IsSwitchedOn());
    }

private:
    virtual void ApplyAmount(float amount, bool isOn) const = 0;
};

}  // namespace Orivale3D::DesignStudio::IFX
