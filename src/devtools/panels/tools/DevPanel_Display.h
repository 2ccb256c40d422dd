/*
 * Declares the panel whose mode list and drop-down are filled together on show and must stay in
 * the same order.
 */
#pragma once

#include <vector>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/widgets/IMGUIWidgets_DropDown.h"
#include "engine/platform/Screen.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Shows the screen's figures, and changes its resolution and the target frame rate.
class DevPanel_Display : public DevPanel_PanelBase {
public:
    DevPanel_Display() : DevPanel_PanelBase("Display & Screen Metrics") {}

private:
    void OnShow() override;
    void OnHide() override;
    void GUI_Content() override;

    static void DrawFigures();
    void DrawResolutionChoice();
    static void DrawCustomResolution();

    // Modes with a width and height of at least 1, as read at the last OnShow.
    std::vector<Kiln::Resolution> m_Resolutions;
    // Unset until OnShow has found a mode.
    Kiln::Ref<IMGUIWidgets_DropDown> m_DDMResolutions;
    std::string m_AndroidMetrics = "UnAssigned";
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
