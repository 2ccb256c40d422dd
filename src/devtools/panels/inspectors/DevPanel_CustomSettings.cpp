/*
 * Shows the working settings as editable rows below buttons that act on the settings as a whole.
 * The rows are built on showing but read their values in each pass, so loading or resetting needs
 * no rebuild.
 */
#include "devtools/panels/inspectors/DevPanel_CustomSettings.h"

#include "engine/imgui/Controls.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::DeveloperPanels {

using ApplicationSettings::CustomSettings;

void DevPanel_CustomSettings::OnShow() {
    // Without an instance no rows are built, and DrawFields then has nothing to go through.
    if (CustomSettings::Instance()) BuildFields(CustomSettings::Settings());
}

float DevPanel_CustomSettings::GUI_PreContent() {
    CustomSettings* settings = CustomSettings::Instance();
    if (!settings) return 0;
    const Gui::Row row;
    if (Gui::Button("Save")) settings->SaveSettings("DevPanel");
    if (Gui::Button("Load")) settings->LoadSettings("DevPanel");
    if (Gui::Button("Reset")) settings->ResetToDefaults();
    if (Gui::Button("Log Settings")) CustomSettings::LogSettings();
    m_LogObjectSettings = Gui::Button("Log Object");
    return Gui::LastRect().YMax();
}

void DevPanel_CustomSettings::GUI_Content() {
    DrawFields(CustomSettings::Settings());
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
