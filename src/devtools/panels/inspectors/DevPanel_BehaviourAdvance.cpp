/*
 * Edits the selected behaviour by walking its fields recursively in each pass, without a stored
 * list of rows. ReflectObjectType draws one record and hands its fields to DisplayReflectedType,
 * which draws a row or goes back to ReflectObjectType for a nested record. m_Path holds the
 * records open in that recursion and stops it at a cycle. The enumeration fields share one
 * drop-down component, whose callback leaves the choice in m_ActiveDropDownResult until the walk
 * reaches the field again.
 */
#include "devtools/panels/inspectors/DevPanel_BehaviourAdvance.h"

#include <algorithm>

#include "devtools/panels/inspectors/InspectableTypes.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

constexpr IMGUIWidgets::LabelOptions kWarning{.highlight = WidgetStyles::WarningColor};

}  // namespace

void DevPanel_BehaviourAdvance::OnShow() {
    m_Selection.Open();
    m_ActiveDropDownMenu = Object().AddComponent<IMGUIWidgets_DropDownMenuInstance>();
}

void DevPanel_BehaviourAdvance::OnHide() {
    if (m_ActiveDropDownMenu) Kiln::Destroy(*m_ActiveDropDownMenu);
    m_Selection.Close();
    m_ToggleDictionary.clear();
    // This is an address inside the inspected object. If it were kept, a field found later at the
    // same address could be taken for the one whose list was open.
    m_ActiveField = nullptr;
    m_ActiveDropDownResult.reset();
}

float DevPanel_BehaviourAdvance::GUI_PreContent() {
    if (m_Selection.m_ComponentObjects.empty())
        IMGUIWidgets::LabelInfo("Error", "No SceneBehaviours in selection", kWarning);
    if (m_Selection.Draw()) m_ToggleDictionary.clear();
    if (Kiln::Component* behaviour = m_Selection.Selected()) {
        const Gui::Row row{Gui::MaxWidth(*IMGUIWidgets::m_PanelWidth)};
        IMGUIWidgets::IndentToData();
        behaviour->SetEnabled(Gui::Toggle(behaviour->IsEnabled(), "Enable"));
        m_EnablePrivateValues = Gui::Toggle(m_EnablePrivateValues, "Edit Private");
        // Filling the optional is the request to log. The walk in GUI_Content appends to the
        // string, prints it and empties the optional, so one press gives one log.
        if (Gui::Button("Ouput Log")) m_LoggingCache.emplace();
        m_OverrideRange = Gui::Toggle(m_OverrideRange, "Range");
    }
    const Gui::Scoped tint{Gui::CurrentPen().tint, Kiln::Colors::kGrey};
    Gui::Box({}, Gui::MaxHeight(2), &WidgetStyles::StyleColorChip());
    Gui::Space(HalfFont());
    return Gui::LastRect().YMax();
}

void DevPanel_BehaviourAdvance::GUI_Content() {
    m_Path.clear();
    if (Kiln::Component* behaviour = m_Selection.Selected()) ReflectObjectType(RecordOf(*behaviour));
    if (const auto log = std::exchange(m_LoggingCache, std::nullopt)) Kiln::Log::Info("{}", *log);
}

void DevPanel_BehaviourAdvance::ReflectObjectType(const Record& object) {
    const auto isThis = [&object](const Record& other) {
        // The address alone is not enough: the first member of a record can have the same address
        // as the record itself, so the type name must match too.
        return other.object == object.object && other.name == object.name;
    };
    if (std::ranges::any_of(m_Path, isThis)) {
        IMGUIWidgets::LabelInfo(object.name, "Shown above", kWarning);
        return;
    }
    // This comes before the test for folding, so a folded record still gets its line, while the
    // records inside it do not. The behaviour itself is at level 0.
    if (m_LoggingCache) {
        *m_LoggingCache += fmt::format("Object: {}  Type: {}  IsValueType: {}  levels: {}\n", object.object,
                                       object.name, Core::Text::Of(!IsComponentType(object.name)), m_Path.size());
    }
    if (!m_Path.empty()) {
        // The key is the type name, so all records of one type fold and unfold together. A type
        // met for the first time is folded, because the map inserts false.
        bool& isExpanded = m_ToggleDictionary[object.name];
        isExpanded = IMGUIWidgets::ToggleOffset(object.name, isExpanded);
        if (!isExpanded) return;
    }

    if (object.fields.empty()) IMGUIWidgets::LabelInfo(object.name, "Has no fields", kWarning);
    // The record is on the path only while its fields are drawn. Two sibling fields that lead to
    // the same record are therefore both shown, and only a record inside itself is cut short.
    m_Path.push_back(object);
    for (const FieldInfo& field : object.fields) DisplayReflectedType(field, object);
    m_Path.pop_back();
    Gui::Space(1.5F * FontHeight());
}

void DevPanel_BehaviourAdvance::DisplayReflectedType(const FieldInfo& field, const Record& object) {
    const bool isEditable = m_EnablePrivateValues || (!field.isPrivate && !field.isHidden);
    const FieldValue value = object.ValueOf(field);
    // The test for null comes before open is used below, so ReflectObjectType is not handed a
    // record without an object.
    if (!isEditable || IsNull(object, field)) {
        IMGUIWidgets::LabelInfo(field.name, TextOf(object, field), kWarning);
    } else if (field.open) {
        ReflectObjectType(field.open(object.object));
    } else if (Kiln::Vector3* const* vector = std::get_if<Kiln::Vector3*>(&value)) {
        ReflectObjectType(RecordOf(**vector));
    } else if (const auto* choice = std::get_if<EnumField>(&value)) {
        DisplayEnumeration(field, *choice);
    } else if (!DrawValueEditor(field.name, value,
                                m_OverrideRange ? FieldRange{0, 2} : field.range.value_or(FieldRange{}))) {
        IMGUIWidgets::LabelInfo(field.name, fmt::format("Unsupported {}", field.typeName),
                                {.highlight = WidgetStyles::CautionColor});
    }
}

void DevPanel_BehaviourAdvance::DisplayEnumeration(const FieldInfo& field, const EnumField& value) {
    Kiln::Rect button;
    if (IMGUIWidgets::DropDownMenuPlaceHolder(field.name, value.Name(), button, true, true)) {
        OpenOnDemandDropDownMenu(value, button);
    }
    if (m_ActiveField != value.address) return;
    // Scrolling moves BodyOrigin while the list is open, so the position is sent again in each
    // pass.
    m_ActiveDropDownMenu->UpdateOffset(BodyOrigin() + Kiln::Vector2{0, button.height}, button);
    // The choice is applied here and not in the callback, because the walk has the field's value
    // at hand. Taking it out of the optional applies it once.
    if (const auto chosen = std::exchange(m_ActiveDropDownResult, std::nullopt)) {
        value.Set(*chosen);
        m_ActiveField = nullptr;
    }
}

void DevPanel_BehaviourAdvance::OpenOnDemandDropDownMenu(const EnumField& value, const Kiln::Rect& button) {
    m_ActiveField = value.address;
    // A choice left over from another field's list would otherwise be written to this field.
    m_ActiveDropDownResult.reset();
    const auto onOutcome = [this](bool success, const std::string& /*text*/, int index, int /*lastIndex*/) {
        if (success) {
            m_ActiveDropDownResult = index;
        } else {
            m_ActiveField = nullptr;
        }
    };
    m_ActiveDropDownMenu->Initialise(NamesOf(value), value.Get(), 6, *WidgetStyles::m_DeveloperSkin, onOutcome,
                                     BodyOrigin(), button);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
