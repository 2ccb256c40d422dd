/*
 * Replays a list through the painter in list order, so that later items cover earlier ones, and
 * flips each rectangle on the way, because the items count from the top left of the screen and the
 * painter from the bottom left.
 */
#include "engine/imgui/DisplayList.h"

#include "engine/canvas/graphics/Painter.h"
#include "engine/platform/Screen.h"

namespace Kiln::Gui {
namespace {

// On a screen 600 high, y 100 and height 50 end at 150, so the result starts at 600 - 150 = 450.
Rect FromBottomLeft(const Rect& rect) {
    return {rect.x, Screen::Size().y - rect.YMax(), rect.width, rect.height};
}

}  // namespace

void Render(const DisplayList& list) {
    if (list.empty()) return;
    Painter& painter = Painter::Get();
    painter.Begin();
    for (const PaintedItem& item : list) {
        // Each change of the clip costs a draw call, so only what is really cut gets one.
        const bool isWhole = item.clip.Intersection(item.area).Size() == item.area.Size();
        painter.SetClip(isWhole ? Rect::FromMinMax({}, Screen::Size()) : FromBottomLeft(item.clip));
        const Rect area = FromBottomLeft(item.area);
        if (const auto* box = std::get_if<PaintedBox>(&item.shape)) {
            painter.DrawBox(area, item.color, {.radius = box->radius, .border = box->outlineWidth});
        } else if (const auto* text = std::get_if<PaintedText>(&item.shape)) {
            painter.DrawText(*TextMetrics::Shape(text->run), {area.x, area.YMax()}, item.color);
        } else {
            painter.DrawIcon(std::get<PaintedIcon>(item.shape).name, area, item.color);
        }
    }
    painter.End();
}

}  // namespace Kiln::Gui
