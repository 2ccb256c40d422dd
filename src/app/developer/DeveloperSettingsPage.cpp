/*
 * Builds the developer page: a bar of icon buttons above a scrolling view with one content column
 * per tab. The table kTabs drives it; its order fixes the index that each button passes to the
 * main settings component, which holds the matching list of tab frames. Each tab's function fills
 * its column with setting components, their slider rows and some buttons. AddRows connects the two
 * sides by writing the new widgets back into the controls that a component describes.
 */
#include "app/developer/DeveloperSettingsPage.h"

#include "app/kit/Controls.h"
#include "devtools/settings/DevSetting_Graphics.h"
#include "devtools/settings/DevSetting_MainSettings.h"
#include "devtools/settings/DevSetting_MeshConstruction.h"
#include "devtools/settings/DevSetting_WatchConstruction.h"
#include "devtools/settings/SingleSettings.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/finish/PBRMaterialAsset.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/shapes/PlatonicSolid.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "ui/panels/PanelOptions.h"

namespace Orivale::App {
namespace {

using namespace Tarvanic::Orivale::UI::DevSettings;

constexpr ButtonStyle kStyle = ButtonStyle::Secondary;

/// Adds the component with a row for each of its controls.
template <class Setting>
Setting& AddRows(Widget tab) {
    auto& setting = tab.Add<Setting>();
    // The loop needs references: the widgets are stored in the component's own controls, and
    // copies would lose them.
    for (SettingControl& control : setting.Controls()) {
        const LabelledSlider row = SettingRow(tab, control.title, control.min, control.max, control.wholeNumbers);
        row.value.SetFontSize(12);
        control.slider = row.slider;
        control.label = row.value;
        control.row = row.row.Object();
    }
    // Returned so that a caller can set what the rows do not cover, such as the light or the
    // samples.
    return setting;
}

Widget Buttons(Widget tab) {
    return Box(tab, "Buttons").Column(8, {.top = 8, .bottom = 8});
}

/// A ring of solids around the origin, one in each finish. They are made when it is first shown.
class FinishSamples : public Kiln::Component {
    void OnCreate() override {
        using namespace Tarvanic::Orivale::Primitives;
        // Neither the manager nor its asset is tested for null, so BuildFinishes must have run
        // before the samples are first shown.
        const auto& finishes = Kiln::FindComponent<TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager>()
                                   ->m_PBRMaterialAsset->m_MaterialData;
        const auto& mesh = PlatonicDatabase::GetPlatonicData(PlatonicTypes::DodecahedronSolid).Get_VisualMesh();
        // The index is a float, so the angle is not rounded to whole degrees. With no finishes the
        // body never runs and there is no division by zero.
        for (float index = 0; const auto& finish : finishes) {
            Kiln::SceneObject& sample = Kiln::CreateObject("Sample", Object());
            // The samples share the circle evenly: with 12 finishes they are 30 degrees apart, and
            // the one at index 3 stands at 90.
            const float degrees = 360 * index++ / static_cast<float>(finishes.size());
            // Turning around the upward axis keeps the height of 0.5 and the distance of 3 from
            // that axis.
            sample.Transform().SetLocalPosition(Kiln::AngleAxis(degrees, Kiln::kUp) * Kiln::Vector3{0, 0.5F, 3});
            sample.Transform().SetLocalScale(Kiln::Vector3{0.5F});
            sample.AddComponent<Kiln::MeshRenderer>(mesh, finish.m_PlanarMapping);
        }
    }
};

void FillDesignTab(Widget tab, DevSetting_MainSettings& main) {
    main.m_InfomationText = *Text(Buttons(tab), "", TextStyle::Caption);
    const Widget buttons = Buttons(tab);
    // The handlers hold a reference to the settings component, which therefore has to live as long
    // as the buttons. It sits on the tab view of the same page.
    PushButton(buttons, "view_in_ar", "export OBJ", kStyle, [&main] { main.ExportOBJ(); });
    PushButton(buttons, "code", "export XML", kStyle, [&main] { main.ExportXML(); });
    PushButton(buttons, "image", "export submission image", kStyle,
               DevSetting_MainSettings::ReExportSubmissionThumbnail);
    PushButton(buttons, "visibility_off", "hide the interface", kStyle,
               [&hide = tab.Add<DevSetting_HideUI>()] { hide.DisableUI(); });
}

// The second parameter is unused here, but the signature must match the function pointer in Tab.
void FillDeviceTab(Widget tab, DevSetting_MainSettings& /*main*/) {
    AddRows<DevSetting_DevicePerformanceRating>(tab);
    AddRows<DevSetting_DeviceSizeOverride>(tab);
    AddRows<DevSetting_DeviceResolution>(tab);
    AddRows<DevSetting_MipmapThumbnails>(tab);
    AddRows<DevSetting_OptimizedBlurControl>(tab);
    AddRows<DevSetting_UnloadAssetsBetweenScenes>(tab);
}

void FillGraphicsTab(Widget tab, DevSetting_MainSettings& /*main*/) {
    AddRows<DevSetting_Graphics>(tab).m_ShadowLight = Kiln::FindComponent<Kiln::Light>();
    AddRows<DevSetting_EnvironmentQuality>(tab);
    AddRows<DevSetting_EnableEffectLogging>(tab);
    PushButton(Buttons(tab), "receipt_long", "log one frame's effects", kStyle,
               DevSetting_EnableEffectLogging::EnableImageEffectFrameDebug);
}

void FillMeshTab(Widget tab, DevSetting_MainSettings& /*main*/) {
    AddRows<DevSetting_MeshConstruction>(tab);
    AddRows<DevSetting_MaterialType>(tab);
    AddRows<DevSetting_TextureResourceFormat>(tab);
    Kiln::SceneObject& samples = Kiln::CreateObject("Finish Samples");
    // Must come before the component is added: on an inactive object OnCreate waits, so the solids
    // are not made until the setting first shows them.
    samples.SetActive(false);
    samples.AddComponent<FinishSamples>();
    AddRows<DevSetting_ShowMaterialBlueprint>(tab).m_MaterialBlueprint = samples;
}

void FillReplayTab(Widget tab, DevSetting_MainSettings& /*main*/) {
    AddRows<DevSetting_WatchConstruction>(tab);
    PushButton(Buttons(tab), "folder_open", "open the frames folder", kStyle,
               DevSetting_WatchConstruction::OpenExportFolder);
}

// One entry of the tab bar. The fill function is a plain pointer, so the table can be a
// compile-time constant.
struct Tab {
    const char* icon;
    const char* title;
    void (*fill)(Widget, DevSetting_MainSettings&);
};

// The position in this table is the tab's index, and the first entry gets the scroll view's own
// content.
constexpr Tab kTabs[] = {{"emoji_events", "Design", FillDesignTab},
                         {"devices", "Device", FillDeviceTab},
                         {"light_mode", "Graphics", FillGraphicsTab},
                         {"category", "Meshes and materials", FillMeshTab},
                         {"movie", "Construction replay", FillReplayTab}};

}  // namespace

Kiln::SceneObject& BuildDeveloperSettingsPage(Widget column, Tarvanic::Orivale::UI::PanelOptions& options) {
    const Widget page = Box(column, "Developer Settings").Column(0).GrowDown();
    const Widget bar = Box(page, "Tabs").Row(4, {.left = Theme::kGap, .right = Theme::kGap, .top = 4, .bottom = 4});
    PushButton(bar, "arrow_back", "", ButtonStyle::Plain, [&options] { options.OpenUserSettings(); });

    const Widget view = Box(page, "Tab View").GrowDown();
    const Widget firstContent = ScrollFrame(view.Add<Kiln::ScrollView>());
    auto& main = view.Add<DevSetting_MainSettings>();
    main.m_PanelOptions = options;
    for (int index = 0; const Tab& tab : kTabs) {
        // The first tab uses the content that ScrollFrame made. The others are boxes of their own
        // in the view, anchored to its top edge over the full width.
        const Widget content = index == 0 ? firstContent : Box(view, tab.title).Anchor({0, 1}, {1, 1});
        // With the pivot at the top centre, a column that fits its height to its rows grows
        // downwards and its heading stays in place.
        content.Frame().SetPivot({0.5F, 1});
        content.Column(0, {.left = Theme::kMargin, .right = Theme::kMargin, .bottom = Theme::kGap}).FitHeight();
        Text(content, tab.title, TextStyle::Heading).Height(40);
        tab.fill(content, main);
        // Appended once per tab in loop order, so the position in this list equals the index that
        // the button below passes on.
        main.m_PanelTabsXforms.emplace_back(content.Frame());
        // The index is captured by value, giving each button its own number. A reference would
        // outlive the loop variable.
        PushButton(bar, tab.icon, "", kStyle, [&main, index] { main.EnableSettingsTab(index); }).Grow();
        ++index;
    }
    // Switched off last, after the tabs have been filled and their components added.
    page.Object().SetActive(false);
    return page.Object();
}

}  // namespace Orivale::App
