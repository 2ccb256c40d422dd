/*
 * Runs the developer page: switches its tabs, fills in an information label when the page is
 * enabled, and passes export requests to the open project. The exports and the label look up their
 * managers in the scene at each call and need them to be there. A separate component disables all
 * canvases it finds and starts a timer that enables them again.
 */
#include "devtools/settings/DevSetting_MainSettings.h"

#include <fmt/format.h>

#include "designfiles/obj/ExportTrophyToObj.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "editor/atoms/AtomManager.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "foundation/extensions/Extensions.h"
#include "settings/CustomSettings.h"
#include "ui/panels/PanelOptions.h"

namespace Tarvanic::Orivale::UI::DevSettings {
namespace {

using namespace TarvanicStudios::Orivale::AtomBehaviours;
using TarvanicStudios::Core::StringExtensions::FirstFromSplit;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void EnableCanvases(bool enabled) {
    for (Kiln::Canvas* canvas : Kiln::FindComponents<Kiln::Canvas>()) canvas->SetEnabled(enabled);
}

}  // namespace

void DevSetting_MainSettings::EnableSettingsTab(int index) const {
    // An index out of range throws here, before any tab has changed. Tab 0 is chosen on creation,
    // so the list needs at least one entry.
    const Kiln::Ref<Kiln::RectTransform>& chosen = m_PanelTabsXforms.at(index);
    // The scroll view must point at the tab that is about to be shown, or it would go on scrolling
    // a hidden one.
    GetComponent<Kiln::ScrollView>()->m_Content = chosen;
    for (const Kiln::RectTransform* tab : m_PanelTabsXforms) tab->Object().SetActive(tab == chosen);
}

void DevSetting_MainSettings::ReExportSubmissionThumbnail() {
    TrophyProject& project = *Kiln::FindComponent<TrophyProject>();
    project.ReExportSubmissionThumbnail(IO::ExportTrophyToFile::ConstructDirectoryPathSubmission(),
                                        FirstFromSplit(project.CurrentTrophyFileName(), '_'));
}

void DevSetting_MainSettings::ExportOBJ() const {
    const TrophyProject& project = *Kiln::FindComponent<TrophyProject>();
    IO::ExportTrophyToObj::ExportRootToFile(project.GetCreationRoot(), IO::ExportTrophyToFile::ConstructOBJFilePath(),
                                            "OrivaleTrophy_" + project.CurrentTrophyFileName());
    // The panel closes after the export call has returned.
    DisablePanel();
}

void DevSetting_MainSettings::ExportXML() const {
    Kiln::FindComponent<TrophyProject>()->SaveCompleteTrophy("ExportXML", true, true, true);
    DisablePanel();
}

void DevSetting_MainSettings::DisablePanel() const {
    m_PanelOptions->DisableThisPanel(true);
}

void DevSetting_MainSettings::OnEnable() {
    // Without a label the page needs neither of the managers looked up below.
    if (!m_InfomationText) return;
    const AtomManager& design = *Kiln::FindComponent<AtomManager>();
    const AtomMaterialManager& finishes = *Kiln::FindComponent<AtomMaterialManager>();
    const std::string shader = finishes.GetCurrentShaderName();
    // Usage stands beside its limit, for primitives and for memory. The memory limit is in
    // megabytes with ".000" appended as text, as in "12.50 / 2048.000". Only the last part of the
    // shader's path is shown: "A/B/Gold" gives "Gold", and a name without a slash is shown whole,
    // because rfind then returns npos and adding 1 wraps to 0.
    m_InfomationText->SetText(fmt::format("{}\n\nDotsPerInch: {}\nPrimitives: {} / {}\nMemory: {:.2f} / {}.000\n{}\n{}",
                                          CustomSettings::Instance()->m_BundleIdentityAsset.FullDisplayVersion(),
                                          Kiln::Screen::Dpi(), design.GetNumberOfAtoms(),
                                          CustomSettings::Settings().CapMaxNumberOfPrimitives,
                                          design.GetRequiredMemoryMB(), Kiln::Device::Current().graphicsMemoryMegabytes,
                                          finishes.GetCurrentMaterialName(), shader.substr(shader.rfind('/') + 1)));
}

void DevSetting_HideUI::DisableUI() {
    constexpr float kHiddenSeconds = 5;
    EnableCanvases(false);
    // The canvases that could offer a way back are disabled too, so the timer has to restore them,
    // after 5 seconds.
    StartTimer("InvokeShowUI", kHiddenSeconds, InvokeShowUI);
}

void DevSetting_HideUI::InvokeShowUI() {
    // Searches for canvases afresh, so one created while the others were hidden is enabled as
    // well.
    EnableCanvases(true);
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
