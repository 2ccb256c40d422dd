#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/imgui/Skin.h"

namespace Kiln {
class TextLayout;
}

namespace Kiln::Gui {

/// A text with everything that decides its shape.
struct TextRun {
    std::string text;
    Typeface font = Typeface::Regular;
    float size = 0;
    bool rich = false;
    Align align = Align::Left;
    /// 0 does not wrap.
    float wrapWidth = 0;

    bool operator==(const TextRun&) const = default;
};

/// Passes measure the same texts over and over, so their shapes are kept for as long as they are in use.
namespace TextMetrics {

std::shared_ptr<const TextLayout> Shape(const TextRun& run);
/// An empty text is one line high.
Vector2 Size(const TextRun& run);

/// Drops the shapes that were not asked for since the last call.
void DropUnused();

}  // namespace TextMetrics
}  // namespace Kiln::Gui
