#include "app/Scenes.h"

#include "app/developer/DemoScenes.h"
#include "app/stage/Environments.h"
#include "engine/scene/Scene.h"

namespace Orivale::App {

void RegisterScenes() {
    RegisterEnvironments();
    RegisterDemoScenes();
}

}  // namespace Orivale::App
