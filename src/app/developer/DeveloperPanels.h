#pragma once

namespace Orivale::App {

/// Adds the developer menu with all its panels to the scene, and the overlays that outlive it. Call it last: the
/// inspectors offer the components that exist by then.
void BuildDeveloperPanels();

}  // namespace Orivale::App
