#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/kit/Controls.h"
#include "ui/designer/ButtonIconBlock.h"

namespace Orivale::App {

using IconButton = Tarvanic::Orivale::UI::ButtonIconBlock;

/// The side of a tile in the large interface, in the units of a mode's canvas.
inline constexpr float kTileSize = 160;

/// A square button of a side bar or a panel: a picture over a caption, lit while it is the current choice.
struct Tile {
    Control<IconButton> button;
    Kiln::Image& picture;
};

/// The object is named after the caption.
Tile AddTile(Widget parent, std::string caption, std::shared_ptr<Kiln::Sprite> picture,
             std::function<void()> onClick = {});
Tile AddTile(Widget parent, std::string caption, std::string icon, std::function<void()> onClick = {});
/// Shows a tile's caption on any widget, in the size that suits the device.
Control<Kiln::Label> TileCaption(Widget parent, std::string text);

/// Makes a widget a button whose tint shows on a rounded face, `inset` within its edges.
IconButton& AddIconButton(Widget widget, float inset, float cornerRadius, std::function<void()> onClick);

/// The card that a panel's tiles lie on.
Widget PanelCard(Widget parent, std::string name);

/// Calls `show` in every frame before the widget is drawn, to keep it in step with something that raises no event.
void KeepUpdated(Widget widget, std::function<void()> show);

}  // namespace Orivale::App
