#pragma once

#include <optional>
#include <vector>

#include "devtools/panels/DevPanel_PanelBase.h"
#include "devtools/panels/inspectors/FieldRows.h"
#include "devtools/widgets/IMGUIWidgets_DropDown.h"
#include "devtools/widgets/IMGUIWidgets_DropDownMenu.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// The base of the panels that edit one object's fields, a row for each. Only the field that opens an EDITOR or RUNTIME
/// section is read-only for that reason, not those that follow it.
class FlatInspector : public DevPanel_PanelBase {
protected:
    /// In `Compact` a field that opens a section shows only as that section's title, read-only rows are not logged,
    /// and enumerations get drop-down components.
    enum class Manner { Full, Compact };

    FlatInspector(std::string panelName, Manner manner) : DevPanel_PanelBase(std::move(panelName)), m_Manner(manner) {}

    void BuildFields(const Record& object);
    void DropFields();
    /// The type that the fields were built for, or empty.
    std::string_view BuiltType() const { return m_BuiltType; }
    /// Draws the rows, and serves a log request.
    void DrawFields(const Record& object);

    /// Lets private fields be edited.
    bool m_ShowPrivate = false;
    bool m_LogObjectSettings = false;

private:
    struct CustomFieldInfo {
        const FieldInfo* field = nullptr;
        /// Empty unless the field opens a section.
        std::string header;
        bool isHidden = false;
        FieldRange range;
        std::optional<IMGUIWidgets_DropDownMenu> dropDownMenu;
        Kiln::Ref<IMGUIWidgets_DropDown> dropDown;
    };

    bool IsReadOnly(const CustomFieldInfo& info) const;
    void AddDropDown(CustomFieldInfo& info, const EnumField& value);
    /// Returns whether the field belongs in the log.
    bool DrawField(const Record& object, CustomFieldInfo& info);
    bool DrawDropDown(CustomFieldInfo& info, const EnumField& value) const;

    Manner m_Manner;
    std::string_view m_BuiltType;
    std::vector<CustomFieldInfo> m_CustomFieldInfoData;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
