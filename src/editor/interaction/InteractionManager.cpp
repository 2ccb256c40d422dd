/*
 * Keeps the hold-or-toggle choice in the application settings instead of in the component, so the
 * static accessors work without an instance and share one value.
 */
#include "editor/interaction/InteractionManager.h"

#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::Interaction {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

bool InteractionManager::holdButtonActsAsToggle() {
    return CustomSettings::Settings().HoldButtonsActAsToggle;
}

void InteractionManager::SetHoldButtonActsAsToggle(bool on) {
    CustomSettings::Settings().HoldButtonsActAsToggle = on;
}

}  // namespace Tarvanic::Orivale::Interaction
