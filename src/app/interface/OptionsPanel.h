#pragma once

namespace Kiln {
class RectTransform;
class SceneObject;
}  // namespace Kiln

namespace Orivale::App {

/// The slide-in panel with the user's settings, on a canvas of its own under `parent`. Returns the sliding rectangle.
Kiln::RectTransform& BuildOptionsPanel(Kiln::SceneObject& parent);

}  // namespace Orivale::App
