/*
 * Instantiates one of three blueprints, chosen by the physical size that the settings hold at the
 * moment of the call.
 */
#include "ui/widgets/ButtonOpenPrivacyPolicy.h"

#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI::UserSettings {

void ButtonOpenPrivacyPolicy::OpenPrivacyPolicy() const {
    using namespace TarvanicStudios::Features::ApplicationSettings;
    switch (CustomSettings::Settings().DevicePhysicalSizeDef) {
        case ePhysicalSizeDef::Small:
        case ePhysicalSizeDef::SmallColumn: Kiln::Instantiate(m_PrivacyPolicyS169); break;
        case ePhysicalSizeDef::Large: Kiln::Instantiate(m_PrivacyPolicyXL43); break;
        // A size that is not named above gets the M blueprint.
        default: Kiln::Instantiate(m_PrivacyPolicyM169);
    }
}

}  // namespace Tarvanic::Orivale::UI::UserSettings
