/*
 * Splits a text at its tags into spans that each carry a complete style. The parser goes from one
 * '<' to the next, first storing the text before it, then letting the tag change the list of open
 * tags. No running style is kept: each new span works its own out from that list. Whatever fails
 * to read as a tag is joined to the text around it.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace Kiln {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", Colors::kBlack}, {"blue", Colors::kBlue},     {"cyan", Colors::kCyan},
    {"green", Colors::kGreen}, {"grey", Colors::kGrey},     {"red", Colors::kRed},
    {"white", Colors::kWhite}, {"yellow", Colors::kYellow}, {"magenta", Colors::kMagenta},
    {"orange", {1, 0.5F, 0}},  {"lime", Colors::kGreen},    {"purple", {0.63F, 0.13F, 0.94F}},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

/// A number of units, of font sizes with "em", or a share of `whole` with "%".
std::optional<float> ParseLength(std::string_view value, float fontSize, float whole) {
    // `from_chars` accepts a minus but no plus, so "+4" would fail without this.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{} ||
        !std::isfinite(number)) {
        return std::nullopt;
    }
    // At a font size of 16, "1.5em" gives 24; "50%" of a whole of 200 gives 100.
    return value.ends_with('%') ? number / 100 * whole : value.ends_with("em") ? number * fontSize : number;
}

class Parser {
public:
    Parser(const TextFormat& format, float width) : m_Format(format), m_Width(width) {}

    RichText Parse(std::string_view text) {
        std::size_t start = 0;
        // With rich text off the loop never runs, and the whole text becomes one span.
        for (std::size_t open = text.find('<'); m_Format.richText && open != text.npos;
             open = text.find('<', open + 1)) {
            const std::size_t close = text.find_first_of("<>", open + 1);
            // In "a < b <i>" the first '<' meets another before any '>', so it is text and the
            // search moves on to the second.
            if (close == text.npos || text[close] == '<') continue;
            const std::size_t spansBefore = m_Result.spans.size();
            // Has to come before the tag is applied, because the span takes the style of the tags
            // open at this moment.
            AddText(text.substr(start, open - start), start);
            if (ApplyTag(text.substr(open + 1, close - open - 1), open)) {
                start = close + 1;
            } else {
                // `start` stays where it was, so the dropped text comes back in a later span
                // together with the false tag.
                m_Result.spans.resize(spansBefore);
            }
        }
        AddText(text.substr(start), start);
        return std::move(m_Result);
    }

private:
    struct OpenTag {
        std::string_view name;
        std::string_view value;
        int link;
    };

    void AddText(std::string_view text, std::size_t index) {
        if (!text.empty()) m_Result.spans.push_back({text, index, CurrentStyle()});
    }

    /// Tags need not nest, so the style is made anew from those that are open.
    SpanStyle CurrentStyle() const {
        SpanStyle style{
            .size = m_Format.size, .weight = m_Format.weight, .italic = m_Format.italic, .align = m_Format.align};
        // Where two open tags set the same thing, the later one wins. The result can be ignored,
        // as `ApplyTag` only lets in tags that passed a trial.
        for (const OpenTag& tag : m_Open) Restyle(style, tag);
        return style;
    }

    bool Restyle(SpanStyle& style, const OpenTag& tag) const {
        const auto& [name, value, link] = tag;
        // Sizes count from the format and not from the enclosing tag, so nested relative sizes do
        // not add up.
        const float base = m_Format.size;
        if (name == "b") {
            style.weight = FontWeight::Bold;
        } else if (name == "i") {
            style.italic = true;
        } else if (name == "u") {
            style.underlined = true;
        } else if (name == "link") {
            style.link = link;
        } else if (name == "align") {
            using enum HorizontalAlign;
            style.align = value == "center" ? Center : value == "right" ? Right : Left;
        } else if (const auto color = ParseColor(value); name == "color" && color) {
            style.color = color;
        } else if (const auto size = ParseLength(value, base, base); name == "size" && size) {
            // With a base of 16, "+4" gives 20, "-4" gives 12 and "+50%" gives 24, but "50%" gives
            // 8.
            const bool isRelative = value.starts_with('+') || value.starts_with('-');
            style.size = Clamp(isRelative ? base + *size : *size, 1.0F, 1000.0F);
        } else if (const auto indent = ParseLength(value, base, m_Width); name == "indent" && indent) {
            style.indent = std::max(*indent, 0.0F);
        } else {
            return false;
        }
        return true;
    }

    /// Returns whether it is a tag.
    bool ApplyTag(std::string_view tag, std::size_t index) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const bool isBareColor = tag.starts_with('#');
        const std::string_view name = isBareColor ? "color" : tag.substr(0, tag.find_first_of("= "));
        // Without a '=', `npos + 1` wraps to 0 and the value is the whole tag, which is how a bare
        // "#ff0000" becomes its own value.
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.starts_with('"')) value = value.substr(1, value.find('"', 1) - 1);

        if (name == "br") {
            // This span points to the literal and not into the parsed text; its index is that of
            // the tag's '<'.
            AddText("\n", index);
        } else if (name == "sprite") {
            AddSprite(value, index);
        } else {
            // The link number is taken before the link is added below, so it is the index that the
            // link is about to get.
            const OpenTag opened{name, value, static_cast<int>(m_Result.links.size())};
            if (SpanStyle trial; !Restyle(trial, opened)) return false;
            if (name == "link") m_Result.links.emplace_back(value);
            m_Open.push_back(opened);
        }
        return true;
    }

    bool Close(std::string_view name) {
        // Takes the latest tag of that name even if others were opened after it: in "<b><i>x</b>y"
        // the y stays italic.
        const auto last = std::ranges::find(m_Open.rbegin(), m_Open.rend(), name, &OpenTag::name);
        if (last != m_Open.rend()) {
            m_Open.erase(std::prev(last.base()));
            return true;
        }
        // A closing tag of a known name with nothing to close is still swallowed, while "</x>"
        // stays text.
        constexpr std::string_view kPaired[] = {"b", "i", "u", "link", "align", "color", "size", "indent"};
        return std::ranges::count(kPaired, name) > 0;
    }

    void AddSprite(std::string_view value, std::size_t index) {
        std::size_t number = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc{}) {
            // The tag still counts as read, so it vanishes from the text without leaving an icon.
            if (number >= m_Format.sprites.size()) return;
            value = m_Format.sprites[number];
        }
        m_Result.spans.push_back({{}, index, CurrentStyle(), std::string(value)});
    }

    const TextFormat& m_Format;
    float m_Width;
    std::vector<OpenTag> m_Open;
    RichText m_Result;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextFormat& format, float width) {
    return Parser{format, width}.Parse(text);
}

}  // namespace Kiln
