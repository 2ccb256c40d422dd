#pragma once

namespace Orivale::App {

/// The main camera, the light, the ground, the environments and the finishes. The design's roots must exist.
void BuildStage();

}  // namespace Orivale::App
