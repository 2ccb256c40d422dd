#pragma once

#include "engine/scene/Component.h"
#include "presentation/effects/IFX_Interface.h"

namespace TarvanicStudios::Features::ApplicationSettings {
struct CustomSettingsAsset;
}
namespace Tarvanic::Orivale::UI {
class ButtonIconBlock;
}

namespace Orivale3D::DesignStudio::IFX {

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
    static TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset& Settings();

    void OfferButton(bool offered) const;
    void TintButton(bool on) const;
    void ShowActiveIcon(bool on) const;

private:
    void OnEnable() override { ValidateEffect(); }
};

}  // namespace Orivale3D::DesignStudio::IFX
