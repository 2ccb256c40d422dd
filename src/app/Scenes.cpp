#include "app/Scenes.h"

#include "app/stage/Environments.h"
#include "engine/scene/Scene.h"

namespace Orivale::App {

void RegisterScenes() {
    RegisterEnvironments();
}

}  // namespace Orivale::App
