#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Shows which build this is, and switches the frame-rate overlay and the engine's console.
class DevPanel_Debugging : public DevPanel_PanelBase {
public:
    DevPanel_Debugging() : DevPanel_PanelBase("Debugging") {}

private:
    void OnShow() override;
    void GUI_Content() override;

    static void DefineAndConditionalChecks();
    void ShowKilnDebugConsole();

    bool m_ShowFramerate = false;
    bool m_ShowKilnConsole = false;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
