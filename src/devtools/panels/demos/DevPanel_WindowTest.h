#pragma once

#include <optional>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Chooses a platform name in two ways: through a list in a window of its own, and through a drop-down.
class DevPanel_WindowTest : public DevPanel_PanelBase {
public:
    DevPanel_WindowTest() : DevPanel_PanelBase("WindowTest") {}

private:
    void OnShow() override;
    void OnHide() override { m_DDMTester.reset(); }
    void GUI_Content() override;

    void DrawHandMadeList();
    void DrawDropDown();

    int m_ElementIndex = 0;
    DropDownList m_List;
    Kiln::Rect m_DropdownRect;
    bool m_ActiveToggle = false;
    std::optional<IMGUIWidgets_DropDownMenu> m_DDMTester;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
