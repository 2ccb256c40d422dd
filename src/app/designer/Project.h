#pragma once

namespace Kiln {
class SceneObject;
}

namespace Orivale::App {

/// The open design with its undo, modes, import, export and sharing. `effects` holds the studio's effect controllers.
void BuildProject(Kiln::SceneObject& effects);

}  // namespace Orivale::App
