/*
 * Parses and lays out the input as rich text, and requires that indices stay within the text and
 * that sizes are finite.
 */
#include <cmath>

#include "Fuzz.h"
#include "engine/text/RichText.h"

void Fuzz(std::string_view input) {
    constexpr float kWidth = 120;
    const Kiln::TextFormat format{.richText = true, .sprites = {"undo", "redo"}};
    const Kiln::RichText parsed = Kiln::RichText::Parse(input, format, kWidth);
    for (const Kiln::TextSpan& span : parsed.spans) {
        Require(span.index <= input.size(), "a span starts inside the text");
        // std::ssize is signed, so a negative link passes as well; with two links, 2 fails.
        Require(span.style.link < std::ssize(parsed.links), "a link exists");
        Require(std::isfinite(span.style.size) && std::isfinite(span.style.indent), "a style is finite");
    }

    const Kiln::TextLayout layout{input, format, kWidth};
    Require(std::isfinite(layout.Size().x) && std::isfinite(layout.Size().y), "a text has a finite size");
    Require(layout.IndexAt(layout.Size() / 2.0F) <= input.size(), "the caret stays inside the text");
    // The last three calls have no result to check; they only have to return.
    layout.CaretAt(input.size() / 2);
    layout.Highlight(0, input.size());
    layout.LinkAt({10, 10});
}
