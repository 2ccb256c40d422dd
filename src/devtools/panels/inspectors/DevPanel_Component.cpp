/*
 * Edits a single component, which has to be assigned before OnCreate adds its type name to the
 * caption; without one, both header and body stay empty.
 */
#include "devtools/panels/inspectors/DevPanel_Component.h"

#include "devtools/panels/inspectors/InspectableTypes.h"
#include "devtools/widgets/IMGUIWidgets.h"

namespace TarvanicStudios::Features::DeveloperPanels {

void DevPanel_Component::OnCreate() {
    m_PanelName += m_ComponentObject ? m_ComponentObject->TypeName() : "None";
}

void DevPanel_Component::OnShow() {
    // A disabled component gets no rows until the toggle in the header enables it. Disabling it
    // later leaves the rows that are already built.
    if (m_ComponentObject && m_ComponentObject->IsEnabled()) BuildFields(RecordOf(*m_ComponentObject));
}

float DevPanel_Component::GUI_PreContent() {
    if (!m_ComponentObject) return 0;
    m_LogObjectSettings = IMGUIWidgets::ButtonOffset("Log Object To Console");
    m_ComponentObject->SetEnabled(IMGUIWidgets::ToggleOffset("Enable Component", m_ComponentObject->IsEnabled()));
    if (Gui::TakeChanged()) OnShow();
    return Gui::LastRect().YMax();
}

void DevPanel_Component::GUI_Content() {
    if (m_ComponentObject) DrawFields(RecordOf(*m_ComponentObject));
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
