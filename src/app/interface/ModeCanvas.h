#pragma once

#include "app/interface/Tiles.h"
#include "ui/layout/LayoutController.h"

namespace Tarvanic::Orivale::UI {
class BackgroundBlocker;
class ToolbarController;
}  // namespace Tarvanic::Orivale::UI

namespace Orivale::App {

using LayoutReferences = Tarvanic::Orivale::UI::Layout::LayoutController::LayoutReferences;

/// What the designer and the photo studio each have: a side bar, and an area where its panels open over a blocker.
struct ModeCanvas {
    /// Adds a tile at the bottom of the side bar.
    Tile AddTool(std::string caption, std::shared_ptr<Kiln::Sprite> picture, std::function<void()> onClick = {}) const;

    Widget root;
    /// For controls that float over the view, behind the blocker.
    Widget safeArea;
    Widget sideBar;
    Widget panelArea;
    Tarvanic::Orivale::UI::BackgroundBlocker& blocker;
    Tarvanic::Orivale::UI::ToolbarController& toolbar;
};

/// Also fills in the canvas's half of `layout`.
ModeCanvas BuildModeCanvas(std::string name, LayoutReferences& layout);

}  // namespace Orivale::App
