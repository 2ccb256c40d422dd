#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/widgets/IMGUIWidgets_DropDown.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Edits the engine's quality settings. They reach the stored settings only through its "Assign" button.
class DevPanel_GraphicsQuality : public DevPanel_PanelBase {
public:
    DevPanel_GraphicsQuality() : DevPanel_PanelBase("Graphics Quality") {}

    /// Logs some of the engine's values beside their indices.
    static void LogSettings();

private:
    void OnShow() override;
    void OnHide() override;
    void OnLateUpdate() override;
    void GUI_Content() override;

    static void DrawSettings();

    Kiln::Ref<IMGUIWidgets_DropDown> m_DDMKilnQualityNames;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
