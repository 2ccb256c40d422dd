#pragma once

#include "app/interface/ModeCanvas.h"

namespace Orivale::App {

/// The photo studio's six tools with their panels, bound to the scene's effect controllers.
void BuildStudioPanels(const ModeCanvas& canvas);

}  // namespace Orivale::App
