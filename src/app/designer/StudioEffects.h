#pragma once

namespace Kiln {
class SceneObject;
}

namespace Orivale::App {

/// Gives the stage its image effects and its mirror, and returns the object that holds their controllers. The studio's
/// side bar gives those their buttons.
Kiln::SceneObject& BuildStudioEffects();

}  // namespace Orivale::App
