/*
 * Builds the developer menu and its panels on a single scene object, next to a separate object for
 * the frame rate. The panel manager and the menu go on first, then the inspectors, which take a
 * snapshot of the components in the scene, then the remaining panels. What is added after that
 * snapshot does not appear in it. The upload panels share one account read from the current
 * configuration, and the menu gets a function with which to make its blocking canvas.
 */
#include "app/developer/DeveloperPanels.h"

#include "app/kit/Theme.h"
#include "app/kit/Widget.h"
#include "devtools/panels/DevPanelSystemManager.h"
#include "devtools/panels/DevPanel_Menu.h"
#include "devtools/panels/demos/DevPanel_Example.h"
#include "devtools/panels/demos/DevPanel_WindowTest.h"
#include "devtools/panels/inspectors/DevPanel_BehaviourAdvance.h"
#include "devtools/panels/inspectors/DevPanel_BehaviourInspector.h"
#include "devtools/panels/inspectors/DevPanel_Component.h"
#include "devtools/panels/inspectors/DevPanel_CustomSettings.h"
#include "devtools/panels/inspectors/InspectableTypes.h"
#include "devtools/panels/tools/DevPanel_Debugging.h"
#include "devtools/panels/tools/DevPanel_Display.h"
#include "devtools/panels/tools/DevPanel_DownloadTrophies.h"
#include "devtools/panels/tools/DevPanel_FileSystem.h"
#include "devtools/panels/tools/DevPanel_GraphicsQuality.h"
#include "devtools/panels/tools/DevPanel_KilnCapabilities.h"
#include "devtools/panels/tools/DevPanel_Logging.h"
#include "devtools/panels/tools/DevPanel_MeshCombiner.h"
#include "devtools/panels/tools/DevPanel_SceneSelector.h"
#include "devtools/panels/tools/DevPanel_Screenshot.h"
#include "devtools/widgets/FramerateOverlay.h"
#include "engine/imgui/ErrorConsole.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "settings/Configuration.h"
#include "ui/panels/UIBlocker.h"

namespace Orivale::App {
namespace {

using namespace TarvanicStudios::Features::DeveloperPanels;

constexpr const char* kExampleText =
    "This box scrolls by itself, inside the panel that scrolls around it.\n\n"
    "A panel is drawn from the top in every pass. Each row has a title, a value and a data column, whose widths follow "
    "the width of the panel. Drag the bar at the bottom to change it.\n\n"
    "The rows above edit numbers, and those below edit a text and two colours. Press a colour's chip to pick one from "
    "the screen.\n\n"
    "Nothing here is stored.";

/// One unit is a pixel.
Kiln::SceneObject& BlockerCanvas(Kiln::Transform* parent) {
    const Widget canvas = Kiln::CreateObject("DeveloperBlocker", parent);
    // The highest possible sort order, so no other canvas can be given a greater one and lie above
    // the blocker.
    canvas.Add<Kiln::Canvas>().m_SortOrder = std::numeric_limits<int>::max();
    // The box has no visible colour but stretches over the whole canvas, so the blocker covers the
    // screen without hiding it.
    Box(canvas, "Blocker").Stretch().Fill(Kiln::Colors::kClear).Add<Tarvanic::Orivale::UI::UIBlocker>();
    return canvas.Object();
}

/// The panels' usual place, narrowed by a cut-out at either side of the screen, where no text could be read.
Kiln::Rect PanelRectRatioClearOfCutOuts() {
    const Kiln::Vector2 screen = Kiln::Screen::Size();
    const Kiln::Rect safe = Kiln::Screen::SafeArea();
    // The safe area is in pixels and the panel's place in fractions of the screen. On a screen
    // 2000 wide with a safe area from 100 to 1900, left and right both come to 0.05: the panel
    // moves right by 0.05 and becomes 0.1 narrower. Without cut-outs both are 0 and the default
    // stays.
    const float left = safe.x / screen.x;
    const float right = 1 - safe.XMax() / screen.x;
    Kiln::Rect ratio = kDefaultPanelRectRatio;
    // Moving the left edge also moves the right one, so the width has to give up both margins and
    // not just the right one. Vertical place and height are kept.
    ratio.x += left;
    ratio.width -= left + right;
    return ratio;
}

void AddMenu(Kiln::SceneObject& object) {
    object.AddComponent<DevPanelSystemManager>().m_PanelRectRatio = PanelRectRatioClearOfCutOuts();
    // The function itself is handed over, not a canvas, so nothing is created until it is called.
    object.AddComponent<DevPanel_Menu>().m_UIBlockerCanvasBlueprint = BlockerCanvas;
}

void AddInspectors(Kiln::SceneObject& object) {
    std::vector<Kiln::Ref<Kiln::Component>> inspectable;
    // Inactive objects are searched too, so hidden pages and dialogs can be inspected. Components
    // whose record has no fields are left out, as there would be nothing to show.
    for (Kiln::Component* component : Kiln::FindComponents<Kiln::Component>(Kiln::Search::IncludeInactive)) {
        if (!RecordOf(*component).fields.empty()) inspectable.emplace_back(component);
    }
    object.AddComponent<DevPanel_CustomSettings>();
    // The first inspector takes the front element, which an empty list does not have. In that case
    // the three inspectors are left out, while the settings panel above is still there.
    if (inspectable.empty()) return;
    object.AddComponent<DevPanel_Component>().m_ComponentObject = inspectable.front();
    object.AddComponent<DevPanel_BehaviourInspector>().m_Selection.m_ComponentObjects = inspectable;
    object.AddComponent<DevPanel_BehaviourAdvance>().m_Selection.m_ComponentObjects = inspectable;
}

// Both panels that can upload get the same server, user and password, so a change in the
// configuration reaches both.
void AddUploadPanels(Kiln::SceneObject& object) {
    const auto& configuration = Configuration::Current();
    const TarvanicStudios::Features::Networking::UploadAccount account{
        configuration.uploadServer, configuration.uploadUser, configuration.uploadPassword};
    auto& files = object.AddComponent<DevPanel_FileSystem>();
    files.m_Account = account;
    // The panel keeps its target as a plain index, hence the cast. It starts at the persistent
    // data folder.
    files.m_PathTargetIndex =
        static_cast<int>(TarvanicStudios::Core::KilnSupport::eDataPathTargets::PERSISTENT_DATA_PATH);
    object.AddComponent<DevPanel_Screenshot>().m_Account = account;
}

}  // namespace

void BuildDeveloperPanels() {
    Kiln::Gui::ErrorConsole::Get();
    Kiln::CreateObject("Framerate").AddComponent<IMGUIWidgets_InstanceFramerate>();

    Kiln::SceneObject& object = Kiln::CreateObject("DeveloperPanels");
    AddMenu(object);
    // The order counts here: the menu's components can already be found, but the panels added
    // below are not among those offered for inspection.
    AddInspectors(object);
    object.AddComponent<DevPanel_Logging>();
    object.AddComponent<DevPanel_Debugging>();
    object.AddComponent<DevPanel_Display>();
    object.AddComponent<DevPanel_GraphicsQuality>();
    object.AddComponent<DevPanel_KilnCapabilities>();
    object.AddComponent<DevPanel_MeshCombiner>();
    AddUploadPanels(object);
    object.AddComponent<DevPanel_SceneSelector>();
    object.AddComponent<DevPanel_DownloadTrophies>();
    object.AddComponent<DevPanel_Example>().m_Text = kExampleText;
    object.AddComponent<DevPanel_WindowTest>();
}

}  // namespace Orivale::App
