#pragma once

#include "devtools/panels/inspectors/FlatInspector.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Edits the working settings, and saves, loads and resets them.
class DevPanel_CustomSettings : public FlatInspector {
public:
    DevPanel_CustomSettings() : FlatInspector("Custom Settings", Manner::Full) {}

private:
    void OnShow() override;
    void OnHide() override { DropFields(); }
    float GUI_PreContent() override;
    void GUI_Content() override;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
