#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/imgui/TextMetrics.h"

namespace Kiln::Gui {

struct PaintedBox {
    float radius = 0;
    /// 0 fills the box.
    float outlineWidth = 0;
    bool operator==(const PaintedBox&) const = default;
};

struct PaintedText {
    TextRun run;
    bool operator==(const PaintedText&) const = default;
};

struct PaintedIcon {
    std::string name;
    bool operator==(const PaintedIcon&) const = default;
};

/// One thing to draw, in pixels from the top left of the screen.
struct PaintedItem {
    Rect area;
    Rect clip;
    Color color;
    std::variant<PaintedBox, PaintedText, PaintedIcon> shape;
    bool operator==(const PaintedItem&) const = default;
};

/// From the back to the front.
using DisplayList = std::vector<PaintedItem>;

/// Draws the list onto the screen.
void Render(const DisplayList& list);

}  // namespace Kiln::Gui
