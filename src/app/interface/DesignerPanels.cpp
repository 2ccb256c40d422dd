/*
 * Builds the designer's side-bar tools and the panels they open. Each `...Plan` function describes
 * one panel as data: a caption, a picture and an action for each choice. `AddChoicePanel` turns a
 * plan into a card of tiles, a side-bar button and the component that opens and closes the card. A
 * press on a tile runs its action on an editor component, changes the button's picture and closes
 * the panel. `BuildDesignerPanels` looks up those components, which must exist by then, and gives
 * them the panels in return.
 */
#include "app/interface/DesignerPanels.h"

#include <array>

#include "app/interface/ShapeIcons.h"
#include "app/stage/Environments.h"
#include "app/stage/Finishes.h"
#include "editor/finish/AtomMaterialManager.h"
#include "editor/interaction/FullScreenInput.h"
#include "editor/interaction/InteractionModeUI.h"
#include "editor/project/AppModeController.h"
#include "editor/tools/EnumEventAssets.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "presentation/stage/EnvironmentManager.h"
#include "ui/designer/ToolPanelChainOptions.h"
#include "ui/designer/ToolPanelGeneric.h"
#include "ui/designer/ToolPanelGenericTab.h"
#include "ui/designer/ToolbarController.h"
#include "ui/panels/BackgroundBlocker.h"
#include "ui/panels/NonBlockingPressDetection.h"
#include "ui/panels/PopupGalleryPanel.h"
#include "ui/popups/PanelContextMenu.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Orivale::EnumEventAssets;
using namespace Tarvanic::Orivale::Interaction;
using namespace Tarvanic::Orivale::UI;
using namespace TarvanicStudios::Orivale::AtomBehaviours;
using Tarvanic::Orivale::Primitives::PlatonicTypes;
using TarvanicStudios::Orivale::Behaviours::AppModeController;
using Tool = PlaceDefaultPrimitive::ToolFunction;

namespace {

// `choose` must own or refer to things that outlast the plan, since the plan is a temporary and
// the tile keeps a copy of the action.
struct Choice {
    std::string caption;
    std::shared_ptr<Sprite> picture;
    std::function<void()> choose;
};

// `choices` must not be empty, because the first one supplies the side-bar button's picture, and
// it should fill whole rows of `columns`.
struct PanelPlan {
    std::string name;
    int columns;
    std::vector<Choice> choices;
    /// Whether it changes the design, and so is locked in a read-only one.
    bool edits = true;
    /// In tiles: keeps the first and the last panel clear of the screen's edges.
    float shiftDown = 0;
};

/// Adds a side-bar tool that shows the current choice and opens a panel of all of them.
template <class Panel>
Panel& AddChoicePanel(const ModeCanvas& canvas, const PanelPlan& plan) {
    const Widget card = PanelCard(canvas.panelArea, plan.name + " panel").Grid(plan.columns, Vector2{kTileSize});
    card.Add<CanvasGroup>();
    auto& panel = card.Add<Panel>();
    panel.m_BackgroundBlocker = canvas.blocker;
    panel.m_GenericPanel = card.Object().Transform();
    for (const Choice& choice : plan.choices) {
        // The sprite is stored before the tile is made, so the `id` captured below, the size less
        // one, is this tile's own index: 0 for the first.
        panel.m_ButtonSprites.push_back(choice.picture);
        AddTile(card, choice.caption, choice.picture,
                [&panel, choose = choice.choose, id = panel.m_ButtonSprites.size() - 1] {
                    // Comes first, so that the icon set next replaces whatever icon the action has
                    // chosen.
                    choose();
                    // The tool controller has one icon for all frames and none for the swap; here each has its own.
                    panel.SetDefaultIcon(static_cast<int>(id));
                    panel.CloseViaBlocker();
                });
    }

    // The button starts with the first choice's picture. No action runs here, so the first choice
    // ought to be what the editor starts with.
    const Tile tool =
        canvas.AddTool(plan.name, plan.choices.front().picture, [&panel] { panel.EnableThisPanel(true); });
    if (plan.edits) FindComponent<AppModeController>()->m_LockableToolButtons.emplace_back(*tool.button);
    // The two kinds of panel name their preview differently. The tabbed one has two, and both are
    // pointed at the same picture on the side bar.
    if constexpr (std::is_same_v<Panel, ToolPanelGeneric>) {
        panel.m_ToolbarController = canvas.toolbar;
        panel.m_PreviewButton = tool.picture;
    } else {
        panel.m_PreviewButtonMain = panel.m_PreviewButtonTab = tool.picture;
    }

    auto& placement = card.Add<PopupGalleryPanel>();
    // `sideBar` is the column inside the bar; its parent is the bar itself, whose edge the panel
    // is placed against.
    placement.m_ToolOuterRect = canvas.sideBar.Frame().Parent();
    placement.m_TargetButton = tool.button.Frame();
    placement.m_Columns = plan.columns;
    // Whole-number division: ten tools in five columns are two rows, sixteen shapes in four are
    // four. A last row that is not full would not be counted.
    placement.m_Rows = static_cast<int>(plan.choices.size()) / plan.columns;
    placement.m_yOffset = plan.shiftDown;
    return panel;
}

// The position of a choice matters twice: it is the icon index, and `BuildDesignerPanels` finds
// the attach tile by it.
PanelPlan ToolPlan(PlaceDefaultPrimitive& tools) {
    const auto choice = [&tools](const char* caption, const char* icon, Tool tool) -> Choice {
        return {caption, Sprite::FromIcon(icon),
                [&tools, tool] { tools.SetFunction(EnumEventAsset_ToolFunction{tool}); }};
    };
    // In the order of the tool controller's icon indices.
    return {
        .name = "tool",
        .columns = 5,
        .choices = {choice("add", "add_circle_outline", Tool::Platonic),
                    choice("erase", "remove_circle_outline", Tool::Erase), choice("reset", "restart_alt", Tool::Reset),
                    choice("anchor", "control_camera", Tool::Position), choice("rotate", "rotate_right", Tool::Rotate),
                    choice("align", "align_vertical_bottom", Tool::Alignment),
                    choice("erase chain", "delete_sweep", Tool::ChainErase),
                    choice("clone chain", "content_copy", Tool::ChainClone),
                    choice("attach", "link", Tool::ChainAttach), choice("swap", "flip", Tool::SwapMesh)},
        .shiftDown = 0.05F};
}

/// The solids, then the frames.
PanelPlan ShapePlan(PlaceDefaultPrimitive& tools) {
    constexpr std::array kNames{"tetra", "cube", "octa", "dodeca", "icosa", "prism", "penta", "wedge"};
    PanelPlan plan{.name = "shape", .columns = 4, .choices = {}};
    // Solids have the odd values and frames the even ones. The first pass goes 1, 3, 5 up to 15,
    // the second 2, 4, 6 up to 16, both in the order of `kNames`.
    for (int type : {1, 2}) {
        for (const char* name : kNames) {
            // A fresh constant for each tile, captured by value, because `type` moves on.
            const auto shape = static_cast<PlatonicTypes>(type);
            plan.choices.push_back({name, ShapeIcon(shape, Theme::kText),
                                    [&tools, shape] { tools.SetPrimitive(EnumEventAsset_PlatonicType{shape}); }});
            type += 2;
        }
    }
    return plan;
}

PanelPlan SizePlan(PlaceDefaultPrimitive& tools) {
    constexpr std::array kNames{"tiny", "small", "medium", "large", "huge"};
    PanelPlan plan{.name = "size", .columns = kNames.size(), .choices = {}};
    for (int index = 0; index < plan.columns; ++index) {
        // The same cube at growing sizes: 0.36, 0.52, 0.68, 0.84 and 1 for the five indices.
        const float fill = 0.36F + 0.16F * static_cast<float>(index);
        plan.choices.push_back({kNames[index], ShapeIcon(PlatonicTypes::HexahedronSolid, Theme::kText, fill),
                                [&tools, index] { tools.SetShapeSize(index); }});
    }
    return plan;
}

// Moving the camera leaves the design alone, so this plan clears `edits` and its button stays off
// the list of lockable ones.
PanelPlan CameraPlan(InteractionModeUI& modes) {
    const auto choice = [&modes](const char* caption, const char* icon, InputMode mode) -> Choice {
        return {caption, Sprite::FromIcon(icon),
                [&modes, mode] { modes.SetInteractionMode(EnumEventAsset_InputMode{mode}); }};
    };
    return {.name = "camera",
            .columns = 3,
            .choices = {choice("orbit", "360", InputMode::Rotate), choice("pan", "open_with", InputMode::Translate),
                        choice("zoom", "zoom_in", InputMode::Zoom)},
            .edits = false};
}

// One index serves the name, the colour and the material, so the three lists must keep the same
// order. The panel is a single row, as wide as there are finishes.
PanelPlan FinishPlan(AtomMaterialManager& finishes) {
    PanelPlan plan{.name = "finish", .columns = kFinishNames.size(), .choices = {}};
    for (int index = 0; index < plan.columns; ++index) {
        plan.choices.push_back({kFinishNames[index], ShapeIcon(PlatonicTypes::IcosahedronSolid, FinishColor(index)),
                                [&finishes, index] { finishes.SetCurrentMaterialFromUI(index); }});
    }
    return plan;
}

// Tied together by index like the finishes. As the last tool in the bar, its panel is shifted up
// by a twentieth of a tile, where the first one is shifted down.
PanelPlan EnvironmentPlan(EnvironmentManager& environments) {
    PanelPlan plan{.name = "lighting", .columns = kEnvironmentNames.size(), .choices = {}, .shiftDown = -0.05F};
    for (int index = 0; index < plan.columns; ++index) {
        plan.choices.push_back({kEnvironmentNames[index], Sprite::From(EnvironmentPreview(index, 96)),
                                [&environments, index] { environments.SetEnvironmentUI(index); }});
    }
    return plan;
}

/// A row of tiles at the bottom of the view.
Widget PromptCard(const ModeCanvas& canvas, std::string name, int tiles) {
    // The card is exactly as large as its tiles: four of them make it 5.2 side-bar tiles wide and
    // 1.3 high.
    constexpr float kSide = kTileSize * 1.3F;
    return PanelCard(canvas.panelArea, std::move(name))
        .Pin({0.5F, 0}, {0, 56}, {kSide * static_cast<float>(tiles), kSide})
        .Grid(tiles, Vector2{kSide});
}

// Asks for a yes or no. The answer goes to the prompt as `true` from the left tile and `false`
// from the right, and the prompt also gets both labels.
ToolPanelChainOptions& BuildChainPrompt(const ModeCanvas& canvas) {
    const Widget card = PromptCard(canvas, "chain prompt", 2);
    card.Add<CanvasGroup>();
    auto& prompt = card.Add<ToolPanelChainOptions>();
    prompt.m_BackgroundBlocker = canvas.blocker;
    const Tile yes = AddTile(card, "confirm", "check", [&prompt] { prompt.ButtonSelectedLeftRight(true); });
    const Tile no = AddTile(card, "cancel", "close", [&prompt] { prompt.ButtonSelectedLeftRight(false); });
    yes.picture.m_Color = Theme::kAccent;
    prompt.m_ButtonTextLeft = LabelOf(yes.button);
    prompt.m_ButtonTextRight = LabelOf(no.button);
    return prompt;
}

SceneObject& BuildContextMenu(const ModeCanvas& canvas) {
    const Widget card = PromptCard(canvas, "context menu", 4);
    auto& menu = card.Add<PanelContextMenu>();
    menu.m_TargetPanel = card.Object();
    // There is one menu for the whole scene, stored in `FullScreenInput`, so closing it has to
    // leave the object in place for the next time.
    menu.m_DeactivateDontDestroy = true;
    AddTile(card, "erase", "remove_circle_outline", [&menu] { menu.ButtonErasePrimitive(); });
    AddTile(card, "erase chain", "delete_sweep", [&menu] { menu.ButtonChainErase(); });
    AddTile(card, "clone chain", "content_copy", [&menu] { menu.ButtonChainClone(); });
    AddTile(card, "swap", "flip", [&menu] { menu.ButtonSwapMesh(); });

    // Has no size of its own and floats, so that it does not take a cell in the grid of four.
    // Presses on the card are listed as allowed, so that they reach the tiles.
    const Widget outside = Box(card, "Outside Press").Floating().Pin({}, {}, {});
    OnClick(outside, [&menu] { menu.ClosePopup(); });
    outside.Add<NonBlockingPressDetection>().m_AllowedButtonsRectTransforms = {card.Frame()};
    // The menu starts hidden.
    card.Object().SetActive(false);
    return card.Object();
}

}  // namespace

void BuildDesignerPanels(const ModeCanvas& canvas) {
    auto& tools = *FindComponent<PlaceDefaultPrimitive>();
    auto& modes = *FindComponent<InteractionModeUI>();
    auto& finishes = *FindComponent<AtomMaterialManager>();
    auto& environments = *FindComponent<EnvironmentManager>();

    // The order of these calls is the order of the tools in the side bar, from the top: tool,
    // shape, size, camera, finish, lighting.
    tools.m_ToolSelectPreview = AddChoicePanel<ToolPanelGeneric>(canvas, ToolPlan(tools));
    tools.m_ShapeSelectPreview = AddChoicePanel<ToolPanelGeneric>(canvas, ShapePlan(tools));
    tools.m_ShapeSizePreview = AddChoicePanel<ToolPanelGeneric>(canvas, SizePlan(tools));
    modes.m_CamControlPreview = AddChoicePanel<ToolPanelGeneric>(canvas, CameraPlan(modes));
    finishes.m_GenericPreviewDisplay = AddChoicePanel<ToolPanelGenericTab>(canvas, FinishPlan(finishes));
    environments.m_GenericPreviewDisplay = AddChoicePanel<ToolPanelGenericTab>(canvas, EnvironmentPlan(environments));

    // The place of "attach" in `ToolPlan`, counted from 0. It must follow when the tools there are
    // reordered, and it relies on the tiles being the first children of the card.
    constexpr int kAttachTile = 8;
    tools.m_AttachCloneButton =
        tools.m_ToolSelectPreview->m_GenericPanel->Child(kAttachTile).Object().GetComponent<IconButton>();
    tools.m_ChainOptionsSubPanel = BuildChainPrompt(canvas);
    FindComponent<FullScreenInput>()->m_PrimitiveContextMenu = BuildContextMenu(canvas);
}

}  // namespace Orivale::App
