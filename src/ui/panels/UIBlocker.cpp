/*
 * Converts a region of the screen into offsets from the edges of the canvas.
 */
#include "ui/panels/UIBlocker.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"

namespace Tarvanic::Orivale::UI {

void UIBlocker::SetExtents(float left, float top, float width, float height) {
    const Kiln::Vector2 canvas = Object().GetComponentInParent<Kiln::Canvas>()->Frame().Size();
    const Kiln::Vector2 reach = canvas * Kiln::Vector2{width, height} / Kiln::Screen::Size();
    // On a canvas 800 wide, half the screen's width reaches 400, a right offset of -400.
    Kiln::RectTransform::Of(Object()).SetOffsets({left, canvas.y - reach.y}, {reach.x - canvas.x, -top});
}

}  // namespace Tarvanic::Orivale::UI
