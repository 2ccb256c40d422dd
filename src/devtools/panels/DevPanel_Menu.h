#pragma once

#include <optional>
#include <vector>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"
#include "engine/scene/Scene.h"
#include "foundation/ExecutionOrder.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Lists the other panels of its object and shows the chosen one directly below itself.
class DevPanel_Menu : public DevPanel_PanelBase {
public:
    DevPanel_Menu();

    void CloseMenu();
    int ExecutionOrder() const override { return ExecutionIndex::kDevPanel_Menu; }

    int m_DropDownMaxVisible = 10;
    /// Kept while the menu is closed.
    int m_PanelSelectionIndex = 0;
    /// A canvas with a `UIBlocker`, which is laid under the panels.
    Kiln::Blueprint m_UIBlockerCanvasBlueprint;

private:
    void OnShow() override;
    void OnHide() override;
    void OnLateUpdate() override;
    void GUI_Content() override;
    void GUI_Content_End() override;

    DevPanel_PanelBase* PanelAt(int index) const;
    void ShowOnly(int index);
    void FitBlocker() const;

    std::vector<Kiln::Ref<DevPanel_PanelBase>> m_ScalablePanels;
    std::optional<IMGUIWidgets_DropDownMenu> m_DDMPanelSelection;
    Kiln::Ref<Kiln::SceneObject> m_UIBlockerCanvasGO;
    /// Served after the updates, so that no pass is cut short.
    bool m_CloseMenu = false;
    bool m_FirstAppearance = false;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
