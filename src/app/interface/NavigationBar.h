#pragma once

#include "app/interface/Tiles.h"
#include "ui/layout/LayoutController.h"

namespace Orivale::App {

struct NavigationBar {
    /// Holds the bar's controls, for a blocker to dim.
    Kiln::CanvasGroup& controls;
    Kiln::Button& submitButton;
};

/// The bar along the top, with the buttons of both modes. It also fills in the navigation parts of `layout`.
NavigationBar BuildNavigationBar(Kiln::SceneObject& parent, Tarvanic::Orivale::UI::Layout::LayoutController& layout);

}  // namespace Orivale::App
