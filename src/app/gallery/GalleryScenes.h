#pragma once

namespace Orivale::App {

/// One scene for each size class. They differ only in their layout.
void RegisterGalleryScenes();

}  // namespace Orivale::App
