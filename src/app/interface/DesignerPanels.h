#pragma once

#include "app/interface/ModeCanvas.h"

namespace Orivale::App {

/// The designer's six tools with their panels, the chain prompt and the context menu, bound to the scene's editor.
void BuildDesignerPanels(const ModeCanvas& canvas);

}  // namespace Orivale::App
