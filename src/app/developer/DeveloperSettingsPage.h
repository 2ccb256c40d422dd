#pragma once

#include "app/kit/Widget.h"

namespace Tarvanic::Orivale::UI {
class PanelOptions;
}

namespace Orivale::App {

/// Adds the tabbed developer page to the options panel's column, inactive, and returns it.
Kiln::SceneObject& BuildDeveloperSettingsPage(Widget column, Tarvanic::Orivale::UI::PanelOptions& options);

}  // namespace Orivale::App
