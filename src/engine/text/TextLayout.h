#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Kiln {

class Font;

enum class FontWeight { Regular, Medium, SemiBold, Bold };
enum class HorizontalAlign { Left, Center, Right };

struct TextFormat {
    float size = 16;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    bool monospace = false;
    HorizontalAlign align = HorizontalAlign::Left;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Reads the tags b, i, u, color, size, indent, align, link, br and sprite. `<sprite name="undo">` is that icon.
    bool richText = false;
    /// The icons that `<sprite=0>` and so on stand for.
    std::vector<std::string> sprites;

    bool operator==(const TextFormat&) const = default;
};

/// A text, shaped and broken into lines. Positions run right and down from its top left, in the units of the font size,
/// and do not depend on the scale at which it is drawn. Indices are byte offsets into the text.
class TextLayout {
public:
    struct Glyph {
        Font* font = nullptr;
        unsigned id = 0;
        float size = 0;
        /// Of the pen, on the baseline.
        Vector2 position{};
        Vector2 offset{};
        float advance = 0;
        std::size_t index = 0;
        /// From a tag.
        std::optional<Color> color;
        bool underlined = false;
        int link = -1;
    };
    struct Line {
        Rect bounds;
        std::size_t firstGlyph = 0;
        std::size_t endGlyph = 0;
        /// Where the caret stands at its end.
        std::size_t endIndex = 0;
    };

    /// Lines are wrapped at `width` and aligned within it; at 0 they are not wrapped, and aligned within the longest.
    TextLayout(std::string_view text, const TextFormat& format, float width = 0);

    /// The longest line by the height of all. An empty text is one line high.
    Vector2 Size() const { return m_Size; }
    /// Whether a word was too long for a line of its own.
    bool HasBrokenWord() const { return m_HasBrokenWord; }
    std::span<const Line> Lines() const { return m_Lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const;

    /// A rectangle without width in front of the character at `index`.
    Rect CaretAt(std::size_t index) const;
    std::size_t IndexAt(Vector2 point) const;
    /// One rectangle for each line of the range.
    std::vector<Rect> Highlight(std::size_t begin, std::size_t end) const;
    std::optional<std::string> LinkAt(Vector2 point) const;

private:
    friend class LineBreaker;

    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
    std::vector<std::string> m_Links;
    Vector2 m_Size{};
    bool m_HasBrokenWord = false;
};

}  // namespace Kiln
