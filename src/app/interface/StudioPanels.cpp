/*
 * Builds the tools of the photo studio: a tile for each effect, the card that opens from it, and
 * the sliders and buttons on that card. AddPanel joins the three parties, as the tile opens the
 * panel, the panel knows the toolbar and the blocker, and the effect's controller knows the tile.
 * Sliders and buttons call methods of their panel, which holds a reference to the controller. The
 * controllers are looked up and dereferenced during building, so they have to be in the scene
 * before BuildStudioPanels runs, and `canvas` needs its toolbar, blocker and side bar by then.
 */
#include "app/interface/StudioPanels.h"

#include <optional>

#include "app/stage/ColorGrades.h"
#include "editor/project/AppModeController.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_ShadowStrength.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "presentation/effects/panels/IFXPanelColorGrades.h"
#include "presentation/effects/panels/IFXPanelLayout.h"
#include "presentation/effects/panels/IFXPanelScene.h"
#include "presentation/effects/panels/IFXPanelTiltShift.h"
#include "presentation/effects/panels/IFXPanelVignette.h"
#include "presentation/timelapse/TimeLapseManager.h"
#include "presentation/timelapse/TimeLapsePlayer.h"
#include "settings/SettingsEnums.h"
#include "settings/storage/FieldTable.h"
#include "ui/designer/ToolbarController.h"
#include "ui/panels/BackgroundBlocker.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Orivale3D::DesignStudio::IFX;
using namespace Tarvanic::Orivale::UI;
using Tarvanic::Orivale::TimeLapse::TimeLapseManager;
using TarvanicStudios::Features::ApplicationSettings::eEnvironmentMode;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

namespace {

/// In tiles, from the top of the tool.
struct Placement {
    int columns;
    int rows = 1;
    // May be a fraction: 1.12 starts the card a little more than one tile below the top of the
    // tool.
    float shiftDown = 0;
};

// Sets no position itself. It gives IFXPanelLayout the tool's button, the rectangle around the
// side bar and the size in tiles to work from.
Widget AddCard(const ModeCanvas& canvas, const Tile& tool, std::string name, Placement placement) {
    const Widget card = PanelCard(canvas.panelArea, std::move(name));
    auto& layout = card.Add<Tarvanic::Orivale::UI::Layout::IFXPanelLayout>();
    layout.m_ToolOuterRect = canvas.sideBar.Frame().Parent();
    layout.m_ToolButton = tool.button.Frame();
    layout.m_Columns = placement.columns;
    layout.m_Rows = placement.rows;
    layout.m_RowOffset = placement.shiftDown;
    return card;
}

// `Panel` must have m_ToolbarController, m_BackgroundBlocker and OpenPanel. The fields for its own
// controller and controls are left to the caller, since they differ by panel.
template <class Panel>
Control<Panel> AddPanel(const ModeCanvas& canvas, const Tile& tool, EffectController& controller, Placement placement) {
    auto& panel = AddCard(canvas, tool, tool.button->Name() + " panel", placement).Add<Panel>();
    panel.m_ToolbarController = canvas.toolbar;
    panel.m_BackgroundBlocker = canvas.blocker;
    tool.button->Clicked.Subscribe(panel, &Panel::OpenPanel);
    controller.m_ControllerButton = *tool.button;
    return panel;
}

/// A tool with a dot that shows while its effect is on.
Tile AddEffectTool(const ModeCanvas& canvas, std::string caption, std::string icon, EffectController& controller) {
    const Tile tool = canvas.AddTool(std::move(caption), Sprite::FromIcon(std::move(icon)));
    // A square of 20 with a corner radius of 10 makes a round dot, placed towards the tile's upper
    // right corner.
    controller.m_ControllerActiveIcon =
        Box(tool.button, "Active").Pin({0.84F, 0.84F}, {}, {20, 20}).Paint(Theme::kAccent, 10).Object();
    return tool;
}

/// A slider over its caption, lined up with the tiles beside it.
template <class Panel, class Setter>
Slider& AddSlider(Control<Panel> panel, std::string caption, float min, float max, Setter setter) {
    // The caption is copied here because it is needed again below, where it is moved.
    const Control<Slider> slider = SliderBar(panel, caption, min, max);
    // The fill's parent is the whole track. It covers the middle 80% of the width at 60% of the
    // height, which leaves room for the caption at 11% to 33%.
    const Widget track = slider->m_Fill->Parent()->Object();
    track.Anchor({0.1F, 0.6F}, {0.9F, 0.6F}).Frame().SetSizeDelta({0, 12});
    slider->m_Handle->SetSizeDelta({52, 52});
    // Half the handle's side of 52, which makes it a circle; the two have to change together.
    slider->m_Handle->GetComponent<Image>()->m_CornerRadius = 26;
    TileCaption(slider, std::move(caption)).Anchor({0, 0.11F}, {1, 0.33F});
    slider->ValueChanged.Subscribe(*panel, setter);
    return *slider;
}

/// The button of an effect that the scene panel tunes, lit while the effect is on.
struct EffectButton {
    const char* caption;
    const char* icon;
    // Receives the finished button as its m_ControllerButton, in place of the tool's tile that
    // AddPanel would give it.
    EffectController& controller;
};

/// A card of the scene panel for one slider, after the button of its effect when it has one.
template <class SubPanel>
Control<SubPanel> AddSubPanel(const ModeCanvas& canvas, const Tile& tool, float row, const std::string& caption,
                              std::optional<EffectButton> button = {}) {
    // The scene panel's own card starts at 0.05, so row 1 starts at 0.05 + 1.07 = 1.12 and row 2
    // at 2.19, with 0.07 of a tile between cards one tile high. A button takes one column more
    // than the three of a slider alone.
    const Placement placement{.columns = button ? 4 : 3, .shiftDown = 0.05F + 1.07F * row};
    const Control<SubPanel> panel = AddCard(canvas, tool, caption + " panel", placement).Add<SubPanel>();
    if (button) {
        button->controller.m_ControllerButton =
            *AddTile(panel, button->caption, button->icon, [panel] { panel->OpenPanel(); }).button;
    }
    return panel;
}

// Builds four cards for one tool: the scene modes on top, and the cards for shadow, mirror floor
// and sky blur below. The main panel gets a reference to each of the other three.
void BuildScenePanel(const ModeCanvas& canvas) {
    auto& background = *FindComponent<IFXX_Background>();
    const Tile tool = canvas.AddTool("scene", Sprite::FromIcon("landscape"));
    const auto panel = AddPanel<IFXPanelScene>(canvas, tool, background, {.columns = 3, .shiftDown = 0.05F});
    const auto addMode = [&](const char* caption, const char* icon, eEnvironmentMode mode) -> Button& {
        // The click handler copies `panel` and `mode`, since it runs long after this function has
        // returned. The references that addMode itself captures are used only during building.
        return *AddTile(panel, caption, icon, [panel, mode] {
                    panel->SetEnvironmentMode(static_cast<int>(mode));
                }).button;
    };
    panel->m_IFXX_Background = background;
    panel->m_SceneNoGridButton = addMode("plain", "crop_square", eEnvironmentMode::NoGrid);
    panel->m_SceneGridButton = addMode("grid", "grid_on", eEnvironmentMode::Grid);
    panel->m_SceneEnvironmentButton = addMode("sky", "filter_drama", eEnvironmentMode::Skybox);

    auto& shadow = *FindComponent<IFXX_ShadowStrength>();
    const auto shadows =
        AddSubPanel<IFXPanelShadows>(canvas, tool, 1, "shadow", EffectButton{"light", "wb_sunny", shadow});
    shadows->m_IFXX_ShadowStrength = shadow;
    shadows->m_StrengthSlider = AddSlider(shadows, "shadow", 0, 0.6F, &IFXPanelShadows::SetIntensityAccessor);
    panel->m_IFXPanelShadows = *shadows;

    auto& mirror = *FindComponent<IFXX_MirrorController>();
    const auto mirrors =
        AddSubPanel<IFXPanelMirror>(canvas, tool, 2, "mirror floor", EffectButton{"mirror", "flip", mirror});
    mirrors->m_IFXX_MirrorController = mirror;
    mirrors->m_IntensitySlider = AddSlider(mirrors, "mirror floor", 0, 1, &IFXPanelMirror::SetIntensityAccessor);
    panel->m_IFXPanelMirror = *mirrors;

    // Takes row 1, as the shadow card does, so the two would cover each other if both were open.
    // It has no button of its own and works on the same background controller as the main panel.
    const auto sky = AddSubPanel<IFXPanelSkyBox>(canvas, tool, 1, "sky blur");
    sky->m_IFXX_Background = background;
    // The slider's ends come from the field's range in StudioLook, so they follow a change made
    // there.
    const auto blur = StudioLook::RangeOf("IFX_EnvironmentLodLevel");
    sky->m_EnvironmentLodSlider =
        AddSlider(sky, "sky blur", blur.min, blur.max, &IFXPanelSkyBox::SetEnvironmentLodValue);
    panel->m_IFXPanelSkyBox = *sky;
}

void BuildGradePanel(const ModeCanvas& canvas) {
    auto& grading = *FindComponent<IFXX_ColorGrading>();
    const Tile tool = AddEffectTool(canvas, "grade", "palette", grading);
    const auto panel = AddPanel<IFXPanelColorGrades>(canvas, tool, grading, {.columns = 4, .rows = 3});
    panel->m_IFXX_ColorGrading = grading;
    // A tile's index is the grade's position in the asset, and SwitchGrade gets that same number.
    // kColorGradeNames therefore has to list names in the asset's order and have one for every
    // grade, as `at` fails beyond its end.
    for (int index = 0; const auto& grade : grading.m_ColorGradeAsset->m_ColorGradeData) {
        Image& picture =
            AddTile(panel, kColorGradeNames.at(index), Sprite::From(grade.m_ColorGradeSprite), [panel, index] {
                panel->SwitchGrade(index);
            }).picture;
        picture.m_CornerRadius = 14;
        ++index;
    }
    const Widget legend = Box(panel, "Legend");
    legend.Add<Graphic>();
    // Placed by shares of the cell, 30% to 70% across and 40% to 80% up, so the glyph's area grows
    // with the cell.
    Glyph(legend, "tonality", 0, Theme::kMuted).Anchor({0.3F, 0.4F}, {0.7F, 0.8F});
    panel->m_GradeBlendSlider = AddSlider(panel, "strength", 0, 1, &IFXPanelColorGrades::SetGradeBlendTargetAccessor);
}

void BuildTiltShiftPanel(const ModeCanvas& canvas) {
    auto& controller = *FindComponent<IFXX_TiltShiftController>();
    const Tile tool = AddEffectTool(canvas, "tilt shift", "blur_on", controller);
    // Two tiles for the modes leave three columns for the slider, the same width that a slider has
    // in the scene panel's cards. The vignette panel is divided likewise.
    const auto panel = AddPanel<IFXPanelTiltShift>(canvas, tool, controller, {.columns = 5});
    panel->m_IFXX_TiltShiftController = controller;
    panel->m_TiltButton = *AddTile(panel, "band", "view_day", [panel] { panel->Set_TiltShiftMode(); }).button;
    panel->m_IrisButton = *AddTile(panel, "iris", "blur_circular", [panel] { panel->Set_IrisShiftMode(); }).button;
    panel->m_BlurAreaSlider = AddSlider(panel, "blur", 0, 15, &IFXPanelTiltShift::SetBlurAreaAccessor);
}

void BuildVignettePanel(const ModeCanvas& canvas) {
    auto& controller = *FindComponent<IFXX_VignetteController>();
    const Tile tool = AddEffectTool(canvas, "vignette", "vignette", controller);
    const auto panel = AddPanel<IFXPanelVignette>(canvas, tool, controller, {.columns = 5});
    panel->m_IFXX_VignetteController = controller;
    panel->m_BlackButton = *AddTile(panel, "dark", "dark_mode", [panel] { panel->SetVignetteBlack(); }).button;
    panel->m_WhiteButton = *AddTile(panel, "light", "light_mode", [panel] { panel->SetVignetteWhite(); }).button;
    panel->m_VignetteAmountSlider = AddSlider(panel, "amount", 0, 0.4F, &IFXPanelVignette::SetIntensityAccessor);
}

/// It plays at once, because its first moment is an empty stage.
void ToggleTimeLapse() {
    auto& timeLapse = *FindComponent<TimeLapseManager>();
    timeLapse.ToggleEnabled();
    // Asked after the toggle, so this is the new state: switching on starts the player, and
    // switching off does not.
    if (timeLapse.IsEnabled()) FindComponent<Tarvanic::Orivale::TimeLapse::TimeLapsePlayer>()->ButtonPlayerPlay();
}

}  // namespace

// Adds the four effect tools first, then time lapse and reset, which act at once and have no
// panel.
void BuildStudioPanels(const ModeCanvas& canvas) {
    BuildScenePanel(canvas);
    BuildGradePanel(canvas);
    BuildTiltShiftPanel(canvas);
    BuildVignettePanel(canvas);

    const Tile timeLapse = canvas.AddTool("time lapse", Sprite::FromIcon("timelapse"), ToggleTimeLapse);
    // The colour is read from the manager on each update instead of being set by ToggleTimeLapse,
    // so it also follows a time lapse that is switched on or off elsewhere.
    KeepUpdated(timeLapse.button, [timeLapse] {
        timeLapse.picture.m_Color = FindComponent<TimeLapseManager>()->IsEnabled() ? Theme::kAccent : Colors::kWhite;
    });
    // AppModeController is looked up at the click, so unlike the effects' controllers it need not
    // exist while the tools are built.
    canvas.AddTool("reset", Sprite::FromIcon("restart_alt"),
                   [] { FindComponent<AppModeController>()->ResetEffects(); });
}

}  // namespace Orivale::App
