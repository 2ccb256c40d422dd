/*
 * Ties scene names to the functions that build them, with the gallery, the environments and the
 * demos registering their own. A scene must be registered here before it can be loaded by name.
 */
#include "app/Scenes.h"

#include "app/designer/DesignerScene.h"
#include "app/developer/DemoScenes.h"
#include "app/gallery/GalleryScenes.h"
#include "app/stage/Environments.h"
#include "app/startup/StartupScenes.h"
#include "engine/scene/Scene.h"
#include "settings/shell/FreeMemoryScene.h"

namespace Orivale::App {

void RegisterScenes() {
    RegisterGalleryScenes();
    RegisterEnvironments();
    Kiln::Scenes::Register(kFirstScene, BuildLoaderScene);
    Kiln::Scenes::Register(FreeMemoryScene::kSceneName, BuildFreeMemoryScene);
    Kiln::Scenes::Register("Designer", BuildDesignerScene);
    RegisterDemoScenes();
}

}  // namespace Orivale::App
