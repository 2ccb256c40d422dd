/*
 * Keeps one row per field of a record and draws them as a flat list, without entering nested
 * records. BuildFields works out what stays the same between passes: header, range and drop-down.
 * DrawFields takes a record in each pass and reads the values from it, so it needs one of the type
 * for which the rows were built. In the Full manner a row holds its drop-down itself; in the
 * Compact manner the drop-down is a component on the panel's object.
 */
#include "devtools/panels/inspectors/FlatInspector.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Text.h"
#include "settings/storage/ObjectToSettings.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

constexpr int kVisibleNames = 10;

/// Moves a drop-down's caption to the field's value, which may have been changed elsewhere.
void Follow(DropDownList& list, const EnumField& value) {
    // A name that is not in the list gives a negative index and leaves the caption as it is.
    if (const int index = list.GetIndexByName(value.Name()); index >= 0) list.SetIndex(index);
    int seen = 0;
    // The answer is thrown away on purpose: asking uses up the change made by SetIndex, which
    // would otherwise pass for a choice by the user.
    list.HasSelectionChanged(seen);
}

}  // namespace

void FlatInspector::BuildFields(const Record& object) {
    DropFields();
    m_BuiltType = object.name;
    for (const FieldInfo& field : object.fields) {
        CustomFieldInfo& info = m_CustomFieldInfoData.emplace_back();
        // The row keeps the address of the description, which must therefore outlive the record
        // passed in.
        info.field = &field;
        ApplicationSettings::ObjectToSettings::ConvertHeaderToSectionTitle(field, info.header, info.isHidden,
                                                                           info.range);
        const FieldValue value = object.ValueOf(field);
        // IsReadOnly looks at the header and the hidden flag, so the conversion above has to come
        // first.
        if (const auto* choice = std::get_if<EnumField>(&value); choice && !IsReadOnly(info))
            AddDropDown(info, *choice);
    }
}

void FlatInspector::DropFields() {
    for (const CustomFieldInfo& info : m_CustomFieldInfoData) {
        // Clearing the rows alone would leave the components on the object.
        if (info.dropDown) Kiln::Destroy(*info.dropDown);
    }
    m_CustomFieldInfoData.clear();
    m_BuiltType = {};
}

void FlatInspector::DrawFields(const Record& object) {
    const bool logs = std::exchange(m_LogObjectSettings, false);
    std::string log;
    for (CustomFieldInfo& info : m_CustomFieldInfoData) {
        const FieldInfo& field = *info.field;
        // DrawField stands first in the condition because the row must be drawn whether or not a
        // log is wanted. Its false keeps a field out of the log.
        if (!DrawField(object, info) || !logs) continue;
        log += fmt::format("{:<20} - {:<32} Type: {:<20} Data: {:<8} IsEnum: {}\n",
                           Core::Text::Of(!info.header.empty()), field.name, field.typeName, TextOf(object, field),
                           Core::Text::Of(std::holds_alternative<EnumField>(object.ValueOf(field))));
    }
    if (logs) Kiln::Log::Info("{} Log\n{}", TypeName(), log);
}

bool FlatInspector::IsReadOnly(const CustomFieldInfo& info) const {
    return (info.field->isPrivate && !m_ShowPrivate) || info.isHidden || info.header == "EDITOR" ||
           info.header == "RUNTIME";
}

void FlatInspector::AddDropDown(CustomFieldInfo& info, const EnumField& value) {
    const std::string title{info.field->name};
    if (m_Manner == Manner::Full) {
        Follow(info.dropDownMenu.emplace(title, NamesOf(value), 0, kVisibleNames), value);
        return;
    }
    info.dropDown = Object().AddComponent<IMGUIWidgets_DropDown>();
    info.dropDown->Initialise(title, NamesOf(value), 0, kVisibleNames, *WidgetStyles::m_DeveloperSkin);
    Follow(*info.dropDown, value);
}

bool FlatInspector::DrawField(const Record& object, CustomFieldInfo& info) {
    const FieldInfo& field = *info.field;
    if (IsNull(object, field)) return false;
    if (!info.header.empty()) {
        SectionGap();
        IMGUIWidgets::LabelInfo(info.header, "", {.highlight = WidgetStyles::HeaderColor});
        // In the Compact manner a field with a header gives its place to the title: neither its
        // value nor a log line appears.
        if (m_Manner == Manner::Compact) return false;
    }
    if (IsReadOnly(info)) {
        IMGUIWidgets::LabelInfo(field.name, TextOf(object, field), {.highlight = WidgetStyles::WarningColor});
        return m_Manner == Manner::Full;
    }
    const FieldValue value = object.ValueOf(field);
    const auto* choice = std::get_if<EnumField>(&value);
    if (!(choice ? DrawDropDown(info, *choice) : DrawValueEditor(field.name, value, info.range))) {
        IMGUIWidgets::LabelInfo(field.name, "Unsupported Type", {.highlight = WidgetStyles::CautionColor});
    }
    // An unsupported value counts as drawn too, so it still gets its line in the log.
    return true;
}

bool FlatInspector::DrawDropDown(CustomFieldInfo& info, const EnumField& value) const {
    int chosen = 0;
    if (info.dropDownMenu) {
        // The choice is stored before Follow runs, or Follow would move the caption back to the
        // old value.
        if (info.dropDownMenu->DrawDropDownMenu(BodyOrigin(), chosen)) value.Set(chosen);
        Follow(*info.dropDownMenu, value);
    } else if (info.dropDown) {
        // The component is asked for a choice before Follow, which would use it up.
        if (info.dropDown->HasSelectionChanged(chosen)) value.Set(chosen);
        Follow(*info.dropDown, value);
        info.dropDown->DrawDropDownPlaceHolder(BodyOrigin(), true);
    }
    return info.dropDownMenu || info.dropDown;
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
