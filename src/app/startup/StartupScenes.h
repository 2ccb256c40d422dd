#pragma once

namespace Orivale::App {

/// The title screen.
void BuildLoaderScene();
/// The empty screen between any two others.
void BuildFreeMemoryScene();

}  // namespace Orivale::App
