#pragma once

#include "devtools/panels/inspectors/FlatInspector.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Edits the one component that the scene gives it.
class DevPanel_Component : public FlatInspector {
public:
    DevPanel_Component() : FlatInspector("Component: ", Manner::Compact) {}

    Kiln::Ref<Kiln::Component> m_ComponentObject;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { DropFields(); }
    float GUI_PreContent() override;
    void GUI_Content() override;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
