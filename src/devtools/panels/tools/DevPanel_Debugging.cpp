/*
 * Reports the build's identity, engine version and debug symbols, and passes two switches on to
 * the frame-rate overlay and the engine's error console. The panel keeps only the state of its
 * toggles; the overlay and the console are separate objects, reached through their accessors when
 * something changes.
 */
#include "devtools/panels/tools/DevPanel_Debugging.h"

#include "devtools/diagnostics/DisplayText.h"
#include "devtools/panels/BuildIdentityRows.h"
#include "devtools/widgets/FramerateOverlay.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/imgui/ErrorConsole.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using namespace IMGUIWidgets;

// Does nothing while there is no overlay instance, so it can be called at any time.
void ShowFramerate(bool shows) {
    if (auto* overlay = IMGUIWidgets_InstanceFramerate::Instance()) overlay->SetEnabled(shows);
}

}  // namespace

void DevPanel_Debugging::OnShow() {
    ShowFramerate(true);
}

void DevPanel_Debugging::GUI_Content() {
    DrawBuildIdentityRows();
    LabelInfo("Kiln", kKilnVersion);
    SectionGap();
    DefineAndConditionalChecks();
    SectionGap();
    if (GridBool("Display Framerate", m_ShowFramerate)) ShowFramerate(m_ShowFramerate);
    ShowKilnDebugConsole();
}

void DevPanel_Debugging::DefineAndConditionalChecks() {
    constexpr std::array kSymbols{"DEVELOPMENT_BUILD", "DEBUG"};
    LabelInfo("IsDebugBuild", DisplayText(kIsDebugBuild));
    for (const char* symbol : kSymbols) LabelInfo(symbol, kIsDebugBuild ? "True - Defined" : "False - NOT Defined");
    // The remaining rows appear only in a debug build, where each symbol is therefore listed
    // twice: once as defined and once as applied.
    if (!kIsDebugBuild) return;
    for (const char* symbol : kSymbols) LabelInfo(symbol, "True - Conditional is applied");
}

void DevPanel_Debugging::ShowKilnDebugConsole() {
    if (GridBool("Kiln Console", m_ShowKilnConsole)) Gui::ErrorConsole::Get().SetEnabled(m_ShowKilnConsole);
    if (ButtonOffset("Clear Console")) Gui::ErrorConsole::Get().Clear();
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
