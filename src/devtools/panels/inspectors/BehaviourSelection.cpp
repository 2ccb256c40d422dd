/*
 * Builds the drop-down anew on each opening, with one name per slot, null ones included, so that a
 * menu index is also an index into m_ComponentObjects.
 */
#include "devtools/panels/inspectors/BehaviourSelection.h"

#include <fmt/format.h>

namespace TarvanicStudios::Features::DeveloperPanels {

void BehaviourSelection::Open() {
    if (m_ComponentObjects.empty()) return;
    // The list may have shrunk since the last opening: index 5 with three behaviours left becomes
    // 0.
    if (m_Index >= std::ssize(m_ComponentObjects)) m_Index = 0;
    std::vector<std::string> names;
    for (const Kiln::Component* behaviour : m_ComponentObjects) {
        names.push_back(behaviour ? fmt::format("{} ( {} )", behaviour->Name(), behaviour->TypeName())
                                  : "Object is Null");
    }
    m_Menu.emplace("SceneBehaviours", std::move(names), m_Index, 10);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
