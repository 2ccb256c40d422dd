#pragma once

namespace Orivale::App {

/// The two scenes that the developer menu's scene selector loads.
void RegisterDemoScenes();

}  // namespace Orivale::App
