/*
 * Shows the selected behaviour through rows that are built once and then drawn in each pass.
 * Refresh drops the rows and builds them for the present selection, so it has to follow each
 * change of selection.
 */
#include "devtools/panels/inspectors/DevPanel_BehaviourInspector.h"

#include "devtools/panels/inspectors/InspectableTypes.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"

namespace TarvanicStudios::Features::DeveloperPanels {

void DevPanel_BehaviourInspector::OnShow() {
    m_Selection.Open();
    Refresh();
}

void DevPanel_BehaviourInspector::OnHide() {
    DropFields();
    m_Selection.Close();
}

void DevPanel_BehaviourInspector::Refresh() {
    DropFields();
    if (Kiln::Component* behaviour = m_Selection.Selected()) BuildFields(RecordOf(*behaviour));
}

float DevPanel_BehaviourInspector::GUI_PreContent() {
    if (m_Selection.Draw()) Refresh();
    if (Kiln::Component* behaviour = m_Selection.Selected()) {
        const Gui::Row row;
        IMGUIWidgets::IndentToData();
        behaviour->SetEnabled(Gui::Toggle(behaviour->IsEnabled(), "Enable"));
        // The change flag is taken before the next toggle is drawn, so that toggle cannot be
        // mistaken for this one.
        if (Gui::TakeChanged() && behaviour->IsEnabled()) Refresh();
        m_ShowPrivate = Gui::Toggle(m_ShowPrivate, "Show Private");
        m_LogObjectSettings = Gui::Button("Ouput Log");
        if (Gui::Button("Refresh")) Refresh();
    }
    return Gui::LastRect().YMax();
}

void DevPanel_BehaviourInspector::GUI_Content() {
    Kiln::Component* behaviour = m_Selection.Selected();
    if (!behaviour) return;
    const Record object = RecordOf(*behaviour);
    // The rows describe the fields of one type and must not be applied to a record of another. On
    // a mismatch both type names go to the log and the body stays empty.
    if (object.name == BuiltType()) {
        DrawFields(object);
    } else {
        Kiln::Log::Info("BehaviourInspector: ({}) ({})  ({})", BuiltType(), object.name, object.fields.size());
    }
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
