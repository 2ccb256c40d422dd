#pragma once

#include <map>
#include <optional>
#include <vector>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/panels/inspectors/BehaviourSelection.h"
#include "devtools/panels/inspectors/FieldRows.h"
#include "devtools/widgets/IMGUIWidgets_DropDownMenuInstance.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Edits one of several behaviours together with the records that it holds, walking them anew in every pass.
class DevPanel_BehaviourAdvance : public DevPanel_PanelBase {
public:
    DevPanel_BehaviourAdvance() : DevPanel_PanelBase("SceneBehaviour Advance") {}

    BehaviourSelection m_Selection;
    bool m_EnablePrivateValues = true;
    /// Gives every number the range 0 to 2.
    bool m_OverrideRange = false;

private:
    void OnShow() override;
    void OnHide() override;
    float GUI_PreContent() override;
    void GUI_Content() override;

    void ReflectObjectType(const Record& object);
    void DisplayReflectedType(const FieldInfo& field, const Record& object);
    void DisplayEnumeration(const FieldInfo& field, const EnumField& value);
    void OpenOnDemandDropDownMenu(const EnumField& value, const Kiln::Rect& button);

    /// Which types are expanded.
    std::map<std::string_view, bool> m_ToggleDictionary;
    /// The records from the behaviour down to the one being drawn.
    std::vector<Record> m_Path;
    std::optional<std::string> m_LoggingCache;
    Kiln::Ref<IMGUIWidgets_DropDownMenuInstance> m_ActiveDropDownMenu;
    /// The address of the field whose list is open, and what was chosen there and is not yet applied.
    const void* m_ActiveField = nullptr;
    std::optional<int> m_ActiveDropDownResult;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
