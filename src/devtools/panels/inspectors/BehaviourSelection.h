#pragma once

#include <optional>
#include <vector>

#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"
#include "engine/scene/Component.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// The drop-down at the top of an inspector that chooses among the behaviours that the scene offers.
class BehaviourSelection {
public:
    void Open();
    void Close() { m_Menu.reset(); }
    /// Returns whether a behaviour was chosen in this pass.
    bool Draw() { return m_Menu && m_Menu->DrawDropDownMenu({}, m_Index); }
    /// Null for an empty slot.
    Kiln::Component* Selected() const {
        return m_Index < std::ssize(m_ComponentObjects) ? m_ComponentObjects[m_Index].Get() : nullptr;
    }

    std::vector<Kiln::Ref<Kiln::Component>> m_ComponentObjects;

private:
    /// Kept while the inspector is closed.
    int m_Index = 0;
    std::optional<IMGUISupport::IMGUIWidgets_DropDownMenu> m_Menu;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
