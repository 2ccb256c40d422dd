#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace Kiln {

/// What the tags that are open at some point of a text make of its format.
struct SpanStyle {
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    bool underlined = false;
    HorizontalAlign align = HorizontalAlign::Left;
    std::optional<Color> color;
    /// From the left edge, for this line and the following ones.
    float indent = 0;
    /// An index into `RichText::links`.
    int link = -1;
};

/// A stretch of text without tags, or one icon.
struct TextSpan {
    std::string_view text;
    /// Where it starts in the whole text.
    std::size_t index = 0;
    SpanStyle style;
    std::string icon;
};

/// A text, taken apart at its tags. What only looks like a tag stays text.
struct RichText {
    /// An indent in percent is a share of `width`. The spans point into `text`.
    static RichText Parse(std::string_view text, const TextFormat& format, float width);

    std::vector<TextSpan> spans;
    std::vector<std::string> links;
};

}  // namespace Kiln
