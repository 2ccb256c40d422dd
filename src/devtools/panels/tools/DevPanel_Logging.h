#pragma once

#include "devtools/panels/DevPanel_PanelBase.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// Shows the captured log, filtered by kind.
class DevPanel_Logging : public DevPanel_PanelBase {
public:
    DevPanel_Logging();

private:
    void OnShow() override;
    float GUI_PreContent() override;
    void GUI_Content() override;

    void DrawKindToggles();

    /// Flags of `CustomLogging::eLogTypes`. Asserts and exceptions have no toggle, and follow only "Invert".
    int m_SelectedTypes = -1;
};

}  // namespace TarvanicStudios::Features::DeveloperPanels
