/*
 * Gathers the capability report into a list of sections and draws the one chosen by a row of tabs.
 * The tab index picks directly from that list, so the report has to be gathered before anything is
 * drawn. The upload entry point only logs a warning.
 */
#include "devtools/panels/tools/DevPanel_KilnCapabilities.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"

namespace TarvanicStudios::Features::DeveloperPanels {

void DevPanel_KilnCapabilities::PopulateInfo(bool force) {
    using namespace Core::KilnSupport::KilnCapabilitiesInfo;
    if (!force && !m_Sections.empty()) return;
    // The order must match the captions in kTabs: index 3, for example, is both GetDataPaths and
    // "Paths".
    m_Sections = {GetKilnInfo(),     GetQualitySettings(),    GetResolutions(),
                  GetDataPaths(),    GetDeviceInfo(),         GetGPUInfo(),
                  GetGraphicsInfo(), GetExternalDeviceInfo(), {}};
    // A define has no value, so it becomes a key with an empty string in the ninth section, added
    // empty above.
    for (const std::string& define : GetCompileDefines()) m_Sections.back().emplace_back(define, "");
}

float DevPanel_KilnCapabilities::GUI_PreContent() {
    static const std::array<std::string, 9> kTabs{"Kiln", "Quality",  "Screen",   "Paths",  "Device",
                                                  "GPU",  "Graphics", "External", "Defines"};
    m_Tab = Gui::Choice(m_Tab, kTabs, kTabs.size(), Gui::Width(*IMGUIWidgets::m_PanelWidth));
    return Gui::LastRect().YMax();
}

void DevPanel_KilnCapabilities::GUI_Content() {
    const auto& section = m_Sections.at(m_Tab);
    if (section.empty()) Gui::Label("Nothing", Gui::Width(*IMGUIWidgets::m_TitleWidth));
    for (const auto& [key, value] : section) IMGUIWidgets::LabelInfoWrap(key, value);
}

void Upload_KilnCapabilities::BeginUpload() {
    Kiln::Log::Warning("Upload_KilnCapabilities: Disabled in Release");
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
