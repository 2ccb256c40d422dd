/*
 * Draws a button for each demonstration scene except the one already loaded. A click first lets an
 * open project save itself, and the scene is loaded only if that succeeds or there is no project.
 */
#include "devtools/panels/tools/DevPanel_SceneSelector.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "editor/project/TrophyProject.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

void SceneButton(std::string_view caption, std::string_view scene) {
    // The scene is compared first, so the current scene's button is not even drawn.
    if (Kiln::Scenes::Current() == scene || !IMGUIWidgets::ButtonOffset(caption)) return;
    // A design that cannot be saved is not left behind.
    auto* project = Kiln::FindComponent<Tarvanic::Orivale::TrophyProject>();
    if (!project || project->SaveBeforeLeaving("DevPanel_SceneSelector")) Kiln::Scenes::Load(scene);
}

}  // namespace

void DevPanel_SceneSelector::GUI_Content() {
    SceneButton("WWWClient", kRequestScene);
    SceneButton("Easing Demo", kEasingScene);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
