/*
 * Adds a choice of behaviour to FlatInspector, which holds the rows and draws them.
 */
#pragma once

#include "devtools/panels/inspectors/BehaviourSelection.h"
#include "devtools/panels/inspectors/FlatInspector.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Edits one of several behaviours.
class DevPanel_BehaviourInspector : public FlatInspector {
public:
    // Private fields can be edited from the start. The flag belongs to the base class, so it is
    // set in the body and not in the initialiser list.
    DevPanel_BehaviourInspector() : FlatInspector("SceneBehaviour Inspector", Manner::Full) { m_ShowPrivate = true; }

    BehaviourSelection m_Selection;

private:
    void OnShow() override;
    void OnHide() override;
    float GUI_PreContent() override;
    void GUI_Content() override;

    void Refresh();
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
