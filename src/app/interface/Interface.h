#pragma once

namespace Orivale::App {

/// All the canvases of the "Designer" scene. The stage, the effects, the editor and the project must exist.
void BuildInterface();

}  // namespace Orivale::App
