/*
 * Turns a text into positioned glyphs in lines, and answers questions about carets, points and
 * ranges from them. The constructor runs a `LineBreaker`, which parses the tags, shapes each span
 * into glyphs, deals these into lines from the top down and aligns the lines last. It writes
 * straight into the layout and is then discarded. The queries only read the result, and rely on
 * there being at least one line.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Kiln {
namespace {

/// In font sizes.
constexpr float kIconSize = 1.2F;
constexpr float kIconDrop = 0.22F;
// A fixed advance and not a tab stop: at size 16 a tab is 32 wide wherever it starts.
constexpr float kTabWidth = 2;
/// Lets a text fit the width that was measured for it.
constexpr float kSlack = 0.01F;

/// Steps over one character. A malformed byte counts as one.
char32_t Decode(std::string_view text, std::size_t& index) {
    // Needs `index` to be inside the text. It moves on by at least one byte, which is what lets
    // the loops in `Shape` end.
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0xC0) return lead;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three following bytes.
    // For "é", C3 A9, that is 3, and 3 * 64 + 41 gives 233.
    char32_t character = lead & (0x3FU >> following);
    for (int i = 0; i < following && index < text.size() && (text[index] & 0xC0) == 0x80; ++i) {
        character = character << 6U | (text[index++] & 0x3FU);
    }
    return character;
}

}  // namespace

/// Shapes the spans of a text and deals the glyphs into lines.
class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextFormat& format, float width)
        : m_Layout(layout),
          m_Format(format),
          m_Width(width),
          m_BaseFont(Font::ForText(format.weight, format.italic, format.monospace)) {}

    void Run(std::string_view text) {
        // Has to outlive the breaking and aligning, because the notes point to the styles in its
        // spans.
        RichText rich = RichText::Parse(text, m_Format, m_Width);
        for (const TextSpan& span : rich.spans) Shape(span);
        m_Layout.m_Links = std::move(rich.links);

        const std::size_t count = m_Notes.size();
        for (std::size_t first = 0;;) {
            const std::size_t end = FindLineEnd(first);
            const bool isForced = end > first && m_Notes[end - 1].character == '\n';
            // A final line break does not end the loop, so "a\n" gets a second, empty line. An
            // empty text gets its one line the same way.
            const bool isLast = end == count && !isForced;
            // After a wrap at a blank the caret stands before that blank; after a hyphen or inside
            // a word it stands at the start of the next line's first glyph.
            AddLine(first, end, isLast ? text.size() : Glyphs()[m_Notes[end - 1].IsBlank() ? end - 1 : end].index);
            if (isLast) break;
            first = end;
        }
        Align();
    }

private:
    /// What breaking needs to know of a glyph.
    struct Note {
        char character;
        const SpanStyle* style;

        bool IsBlank() const { return character == ' ' || character == '\t' || character == '\n'; }
        bool EndsWord() const { return IsBlank() || character == '-'; }
    };

    std::vector<TextLayout::Glyph>& Glyphs() const { return m_Layout.m_Glyphs; }

    // The only place that adds glyphs or notes, so that the same index fits both lists.
    void Add(const TextSpan& span, char character, TextLayout::Glyph glyph) {
        glyph.color = span.style.color;
        glyph.underlined = span.style.underlined;
        glyph.link = span.style.link;
        Glyphs().push_back(glyph);
        m_Notes.push_back({character, &span.style});
    }

    void Shape(const TextSpan& span) {
        const float size = span.style.size;
        if (!span.icon.empty()) {
            // The '*' is neither blank nor a hyphen, so an icon holds on to the word next to it
            // when lines break.
            Add(span, '*',
                {.font = &Font::ForIcons(),
                 .id = Font::IconGlyph(span.icon),
                 .size = kIconSize * size,
                 .offset = {0, kIconDrop * size},
                 .advance = kIconSize * size,
                 .index = span.index});
            return;
        }
        Font& wanted = Font::ForText(span.style.weight, span.style.italic, m_Format.monospace);
        // Cuts the span into runs that one font can draw. `next` looks one character ahead, and
        // `end` follows only if that character gets the same font.
        for (std::size_t start = 0, end = 0; start < span.text.size(); start = end) {
            Font& font = wanted.Covering(Decode(span.text, end));
            for (std::size_t next = end;
                 end < span.text.size() && &wanted.Covering(Decode(span.text, next)) == &font;) {
                end = next;
            }
            ShapeRun(span, font, start, end);
        }
    }

    void ShapeRun(const TextSpan& span, Font& font, std::size_t start, std::size_t end) {
        const float size = span.style.size;
        for (const Font::ShapedGlyph& shaped : font.Shape(span.text.substr(start, end - start))) {
            const char character = span.text[start + shaped.cluster];
            // Where `char` is signed, the bytes of multi-byte characters are negative and must not
            // pass for control characters.
            const bool isControl = character >= 0 && character < ' ';
            const float advance = character == '\t' ? kTabWidth : isControl ? 0 : shaped.advance;
            // Control characters keep a glyph, without a font, because line breaks and caret
            // positions are found through it. The cluster counts from the start of the run: a span
            // at 10, a run at 3 and a cluster of 2 make index 15.
            Add(span, character,
                {.font = isControl ? nullptr : &font,
                 .id = shaped.id,
                 .size = size,
                 .offset = shaped.offset * size,
                 .advance = advance * size,
                 .index = span.index + start + shaped.cluster});
        }
    }

    /// Places the glyphs of the line that starts at `first` along x, and returns where the next line starts.
    std::size_t FindLineEnd(std::size_t first) {
        std::size_t afterLastWord = first;
        float x = 0;
        for (std::size_t i = first; i < m_Notes.size(); ++i) {
            const Note& note = m_Notes[i];
            TextLayout::Glyph& glyph = Glyphs()[i];
            // Glyphs that end up on the next line are placed again by the next call.
            glyph.position.x = std::max(x, note.style->indent);
            x = glyph.position.x + glyph.advance;
            if (note.character == '\n') return i + 1;
            // Blanks may hang over the edge. The first glyph is accepted at any width, so each
            // line takes at least one and the loop in `Run` moves on.
            if (m_Width > 0 && x > m_Width + kSlack && i > first && !note.IsBlank()) {
                // At width 50 and 10 per glyph, "abc defg" overflows at the e, and the next line
                // starts at the d.
                if (afterLastWord > first) return afterLastWord;
                m_Layout.m_HasBrokenWord = true;
                return i;
            }
            if (note.EndsWord()) afterLastWord = i + 1;
        }
        return m_Notes.size();
    }

    void AddLine(std::size_t first, std::size_t end, std::size_t endIndex) {
        // A line without glyphs has no style to take its size from.
        float size = first == end ? m_Format.size : 0;
        float width = 0;
        for (std::size_t i = first; i < end; ++i) {
            size = std::max(size, m_Notes[i].style->size);
            // Blanks at the end of a line that can wrap take no room.
            if (m_Width <= 0 || !m_Notes[i].IsBlank()) width = Glyphs()[i].position.x + Glyphs()[i].advance;
        }
        // Taken from the base font even where another font fills in. With an ascent of 1, a
        // descent of 0.25 and size 16, the line is 20 high and its baseline lies 16 below the top.
        const float height = size * (m_BaseFont.Ascent() + m_BaseFont.Descent());
        for (std::size_t i = first; i < end; ++i) Glyphs()[i].position.y = m_Top + size * m_BaseFont.Ascent();
        m_Layout.m_Lines.push_back({{0, m_Top, width, height}, first, end, endIndex});
        // Uses the top before the spacing is added, so no gap is counted below the last line.
        m_Layout.m_Size = {std::max(m_Layout.m_Size.x, width), m_Top + height};
        m_Top += height * m_Format.lineSpacing;
    }

    // Has to wait for all lines, since without a wrapping width the room is that of the longest.
    void Align() {
        const float room = m_Width > 0 ? m_Width : m_Layout.m_Size.x;
        for (TextLayout::Line& line : m_Layout.m_Lines) {
            const HorizontalAlign align =
                line.firstGlyph < line.endGlyph ? m_Notes[line.firstGlyph].style->align : m_Format.align;
            // Relies on the order of the enum: with 40 to spare, left gives 0, center 20 and right
            // 40.
            line.bounds.x = (room - line.bounds.width) * static_cast<float>(align) / 2;
            for (std::size_t i = line.firstGlyph; i < line.endGlyph; ++i) Glyphs()[i].position.x += line.bounds.x;
        }
    }

    TextLayout& m_Layout;
    const TextFormat& m_Format;
    float m_Width;
    Font& m_BaseFont;
    std::vector<Note> m_Notes;
    float m_Top = 0;
};

TextLayout::TextLayout(std::string_view text, const TextFormat& format, float width) {
    LineBreaker{*this, format, width}.Run(text);
}

std::span<const TextLayout::Glyph> TextLayout::GlyphsOf(const Line& line) const {
    return std::span{m_Glyphs}.subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
}

Rect TextLayout::CaretAt(std::size_t index) const {
    // Finds the first line that ends at or after `index`. In "ab\ncd" the lines end at 2 and 5, so
    // 2 is behind the b and 3 in front of the c. An index shared by two lines, as in a broken
    // word, goes to the upper one.
    const auto found = std::ranges::lower_bound(m_Lines, index, {}, &Line::endIndex);
    const Line& line = found == m_Lines.end() ? m_Lines.back() : *found;
    float x = line.bounds.x;
    for (const Glyph& glyph : GlyphsOf(line)) {
        if (glyph.index < index) x = glyph.position.x + glyph.advance;
    }
    return {x, line.bounds.y, 0, line.bounds.height};
}

std::size_t TextLayout::IndexAt(Vector2 point) const {
    const auto found =
        std::ranges::find_if(m_Lines, [point](const Line& line) { return point.y < line.bounds.YMax(); });
    const Line& line = found == m_Lines.end() ? m_Lines.back() : *found;
    for (const Glyph& glyph : GlyphsOf(line)) {
        // The middle of a glyph decides: at x 20 with an advance of 10, a point at 24 gives this
        // glyph's index, and one at 26 goes on to the next.
        if (point.x < glyph.position.x + glyph.advance / 2) return glyph.index;
    }
    return line.endIndex;
}

std::vector<Rect> TextLayout::Highlight(std::size_t begin, std::size_t end) const {
    std::vector<Rect> rects;
    for (const Line& line : m_Lines) {
        std::optional<Rect> rect;
        for (const Glyph& glyph : GlyphsOf(line)) {
            // The range excludes `end`. A line whose only glyph in the range is its line break
            // gets a rectangle of no width.
            if (glyph.index < begin || glyph.index >= end) continue;
            if (!rect) rect = {glyph.position.x, line.bounds.y, 0, line.bounds.height};
            rect->width = glyph.position.x + glyph.advance - rect->x;
        }
        if (rect) rects.push_back(*rect);
    }
    return rects;
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const Line& line : m_Lines) {
        for (const Glyph& glyph : GlyphsOf(line)) {
            // The cell has the full height of the line, so a small link on a tall line can be hit
            // above and below its glyphs.
            const Rect cell{glyph.position.x, line.bounds.y, glyph.advance, line.bounds.height};
            if (glyph.link >= 0 && cell.Contains(point)) return m_Links[glyph.link];
        }
    }
    return std::nullopt;
}

}  // namespace Kiln
