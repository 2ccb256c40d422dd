#pragma once

namespace Orivale::App {

/// The design editor and the photo studio.
void BuildDesignerScene();

}  // namespace Orivale::App
