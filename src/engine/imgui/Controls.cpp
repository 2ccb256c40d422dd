/*
 * Measures, paints and operates the simple controls. A call first locates its rectangle, then
 * paints, and a clickable control follows the press last; the same code runs in each pass, and the
 * context ignores what does not belong to the current one. `Latch` is the shared core of toggles,
 * choices and buttons, a button being a toggle that is never on. Since a control is known only by
 * its number within the surface, the same controls must be called in the same order from press to
 * release.
 */
#include "engine/imgui/Controls.h"

#include <algorithm>

#include "engine/imgui/Context.h"

namespace Kiln::Gui {
namespace {

/// Follows a press on the control, and is true when it is released there.
bool WasClicked(int control, const Rect& area) {
    Context& context = Context::Get();
    if (context.TakePress(control, area)) context.press->isYielding = true;
    if (context.pass != Pass::PointerUp || !context.Holds(control)) return false;
    // The release is used up even when the pointer has left the control, but then it does not
    // count as a click.
    UseEvent();
    return context.pen.enabled && context.IsPointerIn(area);
}

void PaintControl(const Rect& area, const Content& content, const Style& style, const Look& look) {
    Context::Get().PaintBackground(area, style, look);
    Context::Get().PaintContent(area, content, style, look.text);
}

void PaintCheckBox(const Rect& area, const Content& content, const Style& style, const Look& look, bool on) {
    Context& context = Context::Get();
    // At a font size of 20 the box is 22 wide, while `LeadOf` keeps 30 free, which leaves 8 before
    // the text.
    const float side = std::round(1.1F * static_cast<float>(style.fontSize));
    const Rect box{area.x + style.padding.left, std::round(area.Center().y - side / 2), side, side};
    context.PaintBackground(box, style, look);
    if (on) context.PaintIcon(box, "check", look.text);
    // The caption keeps its normal colour; only the box shows hovering, pressing and being on.
    context.PaintContent(area, content, style, style.normal.text);
}

/// A button that can stay down. Returns whether it was clicked.
bool Latch(bool on, const Content& content, const Rect& area, const Style& style) {
    Context& context = Context::Get();
    // Taken even by a disabled or clipped control, so that the numbers of those after it do not
    // shift.
    const int control = context.NextControl();
    const Look& look = on ? style.on : context.LookOf(style, control, area);
    if (style.checkBox) {
        PaintCheckBox(area, content, style, look, on);
    } else {
        PaintControl(area, content, style, look);
    }
    return WasClicked(control, area);
}

/// The cells of a choice, all of one size.
struct CellGrid {
    // Rows are rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3. Having at least one column
    // and one row keeps `Cell` from dividing by zero. `columns` is declared before `count`, which
    // is computed from it.
    CellGrid(std::size_t cells, int wantedColumns, const Style& style)
        : columns(std::max(wantedColumns, 1)),
          count(columns, std::max((static_cast<int>(cells) + columns - 1) / columns, 1)),
          gap(style.margin.left, style.margin.top) {}

    // The last cell has no gap after it: three columns of 40 with a gap of 4 take 44 * 3 - 4 =
    // 128. `Cell` reverses this, as (128 + 4) / 3 = 44.
    Vector2 SizeFor(Vector2 cell) const { return (cell + gap) * count - gap; }
    Rect Cell(const Rect& area, int index) const {
        const Vector2 pitch = (area.Size() + gap) / count;
        const Vector2 corner = area.Min() + pitch * Vector2(index % columns, index / columns);
        // Rounds the corners and not the pitch, so that the error does not add up along a row.
        return Rect::FromMinMax(glm::round(corner), glm::round(corner + pitch - gap));
    }

    int columns;
    Vector2 count;
    Vector2 gap;
};

}  // namespace

Vector2 NaturalSize(const Content& content, const Style& style) {
    Vector2 size = glm::ceil(TextMetrics::Size(RunOf(content.text, style))) + style.padding.Total();
    size.x += LeadOf(content, style);
    // A fixed size replaces the measured one, padding and lead included; 0 or less means that it
    // is not fixed.
    return {style.fixedWidth > 0 ? style.fixedWidth : size.x, style.fixedHeight > 0 ? style.fixedHeight : size.y};
}

float LeastWidth(const Content& content, const Style& style) {
    std::string words(content.text);
    // With a line break for each space, the widest line is the longest word.
    if (style.wordWrap) std::ranges::replace(words, ' ', '\n');
    return NaturalSize({words, content.icon}, style).x;
}

float HeightAtWidth(const Content& content, const Style& style, float width) {
    if (!style.wordWrap || style.fixedHeight > 0) return NaturalSize(content, style).y;
    TextRun run = RunOf(content.text, style);
    // Takes off the same padding and lead as `PaintContent`, so that the measured lines break
    // where the painted ones do.
    run.wrapWidth = std::max(width - style.padding.Total().x - LeadOf(content, style), 1.0F);
    return std::ceil(TextMetrics::Size(run).y) + style.padding.Total().y;
}

void Label(const Content& content, const Place& place, const Style* style) {
    const Style& used = style ? *style : CurrentSkin().label;
    PaintControl(Context::Get().Locate(place, content, used), content, used, used.normal);
}

void Box(const Content& content, const Place& place, const Style* style) {
    const Style& used = style ? *style : CurrentSkin().box;
    const Rect area = Context::Get().Locate(place, content, used);
    Block(area);
    PaintControl(area, content, used, used.normal);
}

bool Button(const Content& content, const Place& place, const Style* style) {
    // The state passed in is always off, so the toggle returns true just in the pass of the click.
    return Toggle(false, content, place, style ? style : &CurrentSkin().button);
}

bool Toggle(bool on, const Content& content, const Place& place, const Style* style) {
    const Style& used = style ? *style : CurrentSkin().toggle;
    if (!Latch(on, content, Context::Get().Locate(place, content, used), used)) return on;
    CurrentPen().changed = true;
    return !on;
}

int Choice(int chosen, std::span<const std::string> cells, int columns, const Place& place) {
    const Style& style = CurrentSkin().button;
    const CellGrid grid{cells.size(), columns, style};
    const Rect area = Context::Get().Locate(place, [&] {
        Vector2 largest{};
        for (const std::string& cell : cells) largest = glm::max(largest, NaturalSize(cell, style));
        const Vector2 size = grid.SizeFor(largest);
        return LayoutNode{.margin = style.margin, .extent = {Extent{0, size.x, kUnbounded}, {size.y, size.y, size.y}}};
    });

    int result = chosen;
    for (int index = 0; const std::string& cell : cells) {
        // The loop goes on after a click, because the remaining cells still need their numbers and
        // their painting.
        if (Latch(index == chosen, cell, grid.Cell(area, index), style)) result = index;
        ++index;
    }
    // A click on the cell that is already chosen does not count as a change.
    if (result != chosen) CurrentPen().changed = true;
    return result;
}

}  // namespace Kiln::Gui
