#pragma once

#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::UI::UserSettings {

/// Opens the privacy policy in the size that suits the device.
class ButtonOpenPrivacyPolicy : public Kiln::Component {
public:
    void OpenPrivacyPolicy() const;

    Kiln::Blueprint m_PrivacyPolicyS169;
    Kiln::Blueprint m_PrivacyPolicyM169;
    Kiln::Blueprint m_PrivacyPolicyXL43;
};

}  // namespace Tarvanic::Orivale::UI::UserSettings
