/*
 * Test fixture that builds a scene with the services, a camera, a light and the developer panels,
 * and opens a given panel through the real menu. A panel is found by type, turned into its
 * position among the sorted panels, and handed to the menu as the selection index. SetUp builds
 * the scene before each test body, so the lookups have something to find.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/developer/DeveloperPanels.h"
#include "app/startup/Services.h"
#include "devtools/panels/DevPanelSystemManager.h"
#include "devtools/panels/DevPanel_Menu.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "settings/CustomSettings.h"
#include "support/TestApp.h"
#include "support/engine/OverlayUser.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// The developer panels over a scene that holds the settings and a few components to inspect.
class DeveloperMenu : public testing::Test {
protected:
    using CustomSettings = ApplicationSettings::CustomSettings;

    /// A point in the body of a panel.
    static constexpr Kiln::Vector2 kBody{100, 420};

    explicit DeveloperMenu(Kiln::Device device = Kiln::Device::Desktop()) : m_App(std::move(device), {1100, 700}) {}

    void SetUp() override { BuildScene(); }

    void BuildScene() {
        m_App.BuildScene([] {
            ::Orivale::App::BuildServices();
            Kiln::CreateObject("Camera").AddComponent<Kiln::Camera>();
            Kiln::CreateObject("Light").AddComponent<Kiln::Light>();
            ::Orivale::App::BuildDeveloperPanels();
        });
    }

    // Leaves out the menu, which is itself a panel, and sorts the rest by instance ID. This order
    // has to agree with the menu's own, because Open uses a position in it as the selection index.
    static std::vector<DevPanel_PanelBase*> Panels() {
        std::vector<DevPanel_PanelBase*> panels = Kiln::FindComponents<DevPanel_PanelBase>();
        std::erase(panels, Kiln::FindComponent<DevPanel_Menu>());
        std::ranges::sort(panels, {}, &Kiln::Component::InstanceId);
        return panels;
    }

    void Open(const DevPanel_PanelBase& panel) {
        // Closing first makes the menu open afresh on the new index. The third panel in the list,
        // for example, is selected with 2.
        DevPanelSystemManager::Instance()->CloseMenu();
        const std::vector<DevPanel_PanelBase*> panels = Panels();
        Kiln::FindComponent<DevPanel_Menu>()->m_PanelSelectionIndex =
            static_cast<int>(std::ranges::find(panels, &panel) - panels.begin());
        DevPanelSystemManager::Instance()->OpenMenu();
        m_App.Skip(3);
    }

    template <class Panel>
    Panel& Open() {
        Panel& panel = *Kiln::FindComponent<Panel>();
        Open(panel);
        return panel;
    }

    // Declared before m_User, which is constructed from it.
    TestApp m_App;
    OverlayUser m_User{m_App};
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
