#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"
#include "foundation/ExecutionOrder.h"

namespace TarvanicStudios::Features::DeveloperPanels {

class DevPanel_Menu;
class DevPanelTriggerVisualisation;

/// Opens the developer menu on the left Control key or on four fingers in the corners, and holds what the panels
/// share. It is the first component of the object that carries the menu and the panels.
class DevPanelSystemManager : public Kiln::Component {
public:
    static DevPanelSystemManager* Instance();

    void OpenMenu();
    void CloseMenu();
    bool isPanelOpen() const;
    int ExecutionOrder() const override { return ExecutionIndex::kDevPanelSystemManager; }

    /// Sets the width of all panels, within what stays usable and on the screen.
    static void SetPanelWidth(float pixels);

    float m_CornerRadiusCM = 2;
    bool m_ShowTriggerPoints = false;
    /// A fraction of the screen's width.
    float m_DevPanelWidthScale = 1;
    /// Scales the font with the panel width.
    bool m_AutoScale = true;
    /// Set from the screen's density when the manager is created.
    float m_GlobalFontSize = 36;
    Kiln::Rect m_PanelRectRatio = kDefaultPanelRectRatio;
    Kiln::Vector3 m_PanelSplits = kDefaultPanelSplits;
    Kiln::Ref<DevPanel_Menu> m_DevPanel_Menu;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnQuit() override;

    void WatchCorners();
    bool AreAllCornersHeld() const;

    /// In pixels.
    float m_CornerRadius = 0;
    /// The corners have been held; the menu opens when the last finger lifts.
    bool m_Activated = false;
    Kiln::Ref<DevPanelTriggerVisualisation> m_TriggerVisual;
};

/// Marks the four corners that open the menu.
class DevPanelTriggerVisualisation : public Gui::Drawer {
public:
    explicit DevPanelTriggerVisualisation(float cornerRadius) : m_CornerRadius(cornerRadius) {}

private:
    void OnDraw() override;

    float m_CornerRadius;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
