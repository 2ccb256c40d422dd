/*
 * Builds the frame that the designer and the photo studio have in common and records its parts in
 * the layout's references. From back to front there are the side bar, a blocker over the whole
 * screen and the area for panels. Tools are added afterwards through `AddTool`, which keeps them
 * together between two spacers.
 */
#include "app/interface/ModeCanvas.h"

#include "ui/designer/ToolbarController.h"
#include "ui/panels/BackgroundBlocker.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Tarvanic::Orivale::UI;

namespace {

/// Asks a column for a height equal to its width.
class Square final : public CanvasBehaviour, public LayoutSource {
public:
    LayoutSizes Sizes(Axis axis) const override {
        // Asks for nothing across, so the column alone decides the width, and that width has to be
        // known before the height is.
        return axis == Axis::Vertical ? LayoutSizes{.preferred = Frame().Size().x} : LayoutSizes{};
    }
};

Widget RootCanvas(std::string name) {
    const Widget root = CreateObject(std::move(name));
    root.Frame();
    root.Add<Canvas>().m_SortOrder = Theme::Order::kScreen;
    auto& scaler = root.Add<CanvasScaler>();
    scaler.m_Mode = CanvasScaler::Mode::ScaleWithScreenSize;
    scaler.m_Match = CanvasScaler::Match::Expand;
    scaler.m_ReferenceResolution = {2048, 1536};
    return root;
}

/// Lifts a part of the canvas over the navigation bar, so that a press there closes an open panel too.
Widget InFront(Widget widget, int step) {
    auto& canvas = widget.Add<Canvas>();
    canvas.m_OverrideSorting = true;
    canvas.m_SortOrder = Theme::Order::kNavigation + step;
    return widget;
}

}  // namespace

ModeCanvas BuildModeCanvas(std::string name, LayoutReferences& layout) {
    const Widget root = RootCanvas(std::move(name));
    const Widget extender = Box(root, "Safe Area Extender").Anchor({0, 0}, {0, 1}).Fill(Theme::kPanel);
    const Widget safeArea = Box(root, "Safe Area").Stretch();

    const Widget outer = Box(safeArea, "Side Bar").Anchor({0, 0}, {0, 1}).Fill(Theme::kPanel);
    outer.Frame().SetPivot({0, 1});
    outer.Frame().SetSizeDelta({kTileSize, 0});
    // Starts with just the two spacers, and `AddTool` counts on the lower one staying last.
    const Widget tools = Box(outer, "Tools").Stretch().Column(0);
    layout.m_SideBarFillUpper = Spacer(tools).Object();
    layout.m_SideBarFillLower = Spacer(tools).Object();

    // A child of the root and not of the safe area, so it also catches presses at the very edges
    // of the screen. The panels go one step above it, or it would cover them.
    const Widget shield = InFront(Box(root, "Blocker").Stretch(), 1);
    auto& blocker = shield.Add<BackgroundBlocker>();
    blocker.m_CanvasGroup = {tools.Add<CanvasGroup>()};
    OnClick(shield, [&blocker] { blocker.DisableBlocker(); });
    const Widget panelArea = InFront(Box(safeArea, "Panels").Stretch(), 2);

    layout.m_CanvasParent = root.Frame();
    layout.m_PanelSafeExtenderRform = extender.Frame();
    layout.m_PanelSafeAreaRform = safeArea.Frame();
    layout.m_SideBarOuterRect = outer.Frame();
    layout.m_PanelAreaRect = panelArea.Frame();
    // `sideBar` is the inner column that takes the tiles, while the toolbar component sits on the
    // outer bar.
    return {root, safeArea, tools, panelArea, blocker, outer.Add<ToolbarController>()};
}

Tile ModeCanvas::AddTool(std::string caption, std::shared_ptr<Sprite> picture, std::function<void()> onClick) const {
    const Tile tile = AddTile(sideBar, std::move(caption), std::move(picture), std::move(onClick));
    tile.button.Frame().SetPivot({0, 1});  // panels line up with this corner
    tile.button.Add<Square>();
    // The new tile is the last child, behind the lower spacer; this moves it one place up. For the
    // first tool there are three children, so it goes to index 1, between the spacers.
    tile.button->Transform().SetSiblingIndex(sideBar.Object().Transform().ChildCount() - 2);
    toolbar.buttons.emplace_back(*tile.button);
    return tile;
}

}  // namespace Orivale::App
