#include "devtools/panels/DevPanel_Menu.h"

#include "devtools/panels/DevPanelSystemManager.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/platform/Screen.h"
#include "ui/panels/UIBlocker.h"

namespace TarvanicStudios::Features::DeveloperPanels {

DevPanel_Menu::DevPanel_Menu() : DevPanel_PanelBase("Menu") {
    m_HideScrollBarVertical = true;
}

void DevPanel_Menu::CloseMenu() {
    m_CloseMenu = false;
    SetEnabled(false);
}

void DevPanel_Menu::OnShow() {
    if (m_UIBlockerCanvasBlueprint) m_UIBlockerCanvasGO = Kiln::Instantiate(m_UIBlockerCanvasBlueprint);
    DropDownList::Elements names;
    for (DevPanel_PanelBase* panel : Object().GetComponents<DevPanel_PanelBase>()) {
        if (panel == this) continue;
        m_ScalablePanels.emplace_back(panel);
        names.push_back(panel->m_PanelName);
    }
    m_DDMPanelSelection.emplace(Kiln::Scenes::Current(), std::move(names), m_PanelSelectionIndex, m_DropDownMaxVisible);
    m_FirstAppearance = true;
}

void DevPanel_Menu::OnHide() {
    ShowOnly(-1);
    if (m_UIBlockerCanvasGO) Kiln::Destroy(*m_UIBlockerCanvasGO);
    m_DDMPanelSelection.reset();
    m_ScalablePanels.clear();
}

void DevPanel_Menu::OnLateUpdate() {
    if (int current = 0; m_DDMPanelSelection->HasSelectionChanged(current)) ShowOnly(current);
    FitBlocker();
    if (m_CloseMenu) CloseMenu();
}

void DevPanel_Menu::GUI_Content() {
    DevPanelSystemManager& manager = *DevPanelSystemManager::Instance();
    m_DDMPanelSelection->DrawDropDownMenu(ContentOrigin(), m_PanelSelectionIndex);
    IMGUIWidgets::SliderFloor("Font Size", manager.m_GlobalFontSize, 12, 64);

    const Gui::Row row;
    if (Gui::Button(manager.m_AutoScale ? "AutoScale is On" : "AutoScale is Off")) {
        manager.m_AutoScale = !manager.m_AutoScale;
        manager.m_GlobalFontSize = manager.m_AutoScale ? 48 : 16;
    }
    if (Gui::Button("Expand")) DevPanelSystemManager::SetPanelWidth(Kiln::Screen::Size().x - 16);
    if (Gui::Button("Close")) m_CloseMenu = true;
}

void DevPanel_Menu::GUI_Content_End() {
    if (Gui::CurrentPass() != Gui::Pass::Layout) return;
    const bool hasBeenMeasured = m_PanelEndHeight > 1;
    if (hasBeenMeasured && std::exchange(m_FirstAppearance, false)) ShowOnly(m_PanelSelectionIndex);
    if (DevPanel_PanelBase* panel = PanelAt(m_PanelSelectionIndex)) panel->SetPanelStartHeight(m_PanelEndHeight);
}

DevPanel_PanelBase* DevPanel_Menu::PanelAt(int index) const {
    return index >= 0 && index < std::ssize(m_ScalablePanels) ? m_ScalablePanels[index].Get() : nullptr;
}

void DevPanel_Menu::ShowOnly(int index) {
    DevPanel_PanelBase* chosen = PanelAt(index);
    for (DevPanel_PanelBase* panel : m_ScalablePanels) {
        if (panel && panel != chosen) panel->SetEnabled(false);
    }
    if (!chosen) return;
    chosen->SetPanelStartHeight(m_PanelEndHeight);
    chosen->SetEnabled(true);
}

void DevPanel_Menu::FitBlocker() const {
    auto* blocker =
        m_UIBlockerCanvasGO ? m_UIBlockerCanvasGO->GetComponentInChildren<Tarvanic::Orivale::UI::UIBlocker>() : nullptr;
    if (!blocker) return;
    blocker->SetExtents(HalfFont(), HalfFont(), m_LastRect.width + HalfFont(), Kiln::Screen::Size().y - HalfFont());
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
