#pragma once

#include "engine/scene/Component.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI {

/// Hides its object unless the app's debug mode is on.
class UIShowDeveloperInfo : public Kiln::Component {
    void OnCreate() override {
        Object().SetActive(
            TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings().EnableAppDebugMode);
    }
};

}  // namespace Tarvanic::Orivale::UI
