/*
 * Gives the controllers their common access to the stored look, and to a button and a marker that
 * may each be unset, in which case the helper does nothing.
 */
#include "presentation/effects/controllers/EffectController.h"

#include "settings/CustomSettings.h"
#include "ui/designer/ButtonExtensionMethods.h"
#include "ui/designer/ButtonIconBlock.h"

namespace Orivale3D::DesignStudio::IFX {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

// Returns a reference, so that what StoredAmount and the controllers write lands in the settings.
StudioLook& StoredStudioLook() {
    return CustomSettings::Settings();
}

void EffectController::OfferButton(bool offered) const {
    if (m_ControllerButton) m_ControllerButton->SetInteractable(offered);
}

void EffectController::TintButton(bool on) const {
    if (m_ControllerButton) Tarvanic::Orivale::UI::ButtonExtensionMethods::ShowAsChosen(*m_ControllerButton, on, false);
}

void EffectController::ShowActiveIcon(bool on) const {
    if (m_ControllerActiveIcon) m_ControllerActiveIcon->SetActive(on);
}

}  // namespace Orivale3D::DesignStudio::IFX
