/*
 * Declares a panel of scene buttons and the scene names they load.
 */
#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Loads the demonstration scenes.
class DevPanel_SceneSelector : public DevPanel_PanelBase {
public:
    // Compared with the current scene's name and passed to the loader, so it must match the scene
    // exactly; the button's caption is separate.
    static constexpr const char* kRequestScene = "WWWClientExample";
    static constexpr const char* kEasingScene = "Easing Demo";

    DevPanel_SceneSelector() : DevPanel_PanelBase("Scene Selector") {}

private:
    void GUI_Content() override;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
