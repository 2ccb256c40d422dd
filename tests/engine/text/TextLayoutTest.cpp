/*
 * Checks the two stages of text: RichText turns markup into styled spans, and TextLayout arranges
 * the text in lines that can be asked for carets, points and links. The indices used here count
 * UTF-8 bytes, not characters. Expected widths are measured with a layout of their own, so they
 * don't depend on the font's exact sizes.
 */
#include <gmock/gmock.h>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace Kiln {
namespace {

const TextFormat kRich{.size = 20, .richText = true};

TEST(RichText, TagsAreTakenOutAndLookalikesStay) {
    // A tag with a value that can't be read stays in the text as written. A stray closing tag is
    // still taken out, and <br> turns into a line break.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<b>b<color=red>c</b>d</color>e", "abcde"},
        {"1 < 2 > 0 <unknown> <<i>x", "1 < 2 > 0 <unknown> <x"},
        {"<color=nonsense>a<size=>b", "<color=nonsense>a<size=>b"},
        {"a<br>b</b><>", "a\nb<>"}};
    for (const auto& [text, plain] : cases) {
        std::string joined;
        for (const TextSpan& span : RichText::Parse(text, kRich, 0).spans) joined += span.text;
        EXPECT_EQ(joined, plain);
    }
}

TEST(RichText, TagsNeedNotNest) {
    // Closing bold leaves the size open. The size is 150% of 20 = 30 until its own closing tag,
    // and the indent is 10% of the width, 200, which gives 20.
    const RichText rich = RichText::Parse("<b><size=150%>a</b><indent=10%>b</size>c", kRich, 200);
    ASSERT_EQ(rich.spans.size(), 3U);
    EXPECT_EQ(rich.spans[0].style.weight, FontWeight::Bold);
    EXPECT_EQ(rich.spans[1].style.weight, FontWeight::Regular);
    EXPECT_EQ(rich.spans[1].style.size, 30);
    EXPECT_EQ(rich.spans[2].style.size, 20);
    EXPECT_EQ(rich.spans[2].style.indent, 20);
}

TEST(TextLayout, WrapsAtWordsAndBreaksOnlyOneThatIsTooLong) {
    // Just wide enough for two words, so "cup" has to wrap.
    const float width = TextLayout{"shape the", kRich}.Size().x;
    const TextLayout words{"shape the cup\n", kRich, width};
    // The final line break opens a third, empty line. The first line ends at 9, before the space
    // at which it wraps.
    ASSERT_EQ(words.Lines().size(), 3U);
    EXPECT_EQ(words.Lines()[0].endIndex, 9U);
    EXPECT_FALSE(words.HasBrokenWord());

    const TextLayout word{"icosidodecahedron", kRich, width};
    EXPECT_TRUE(word.HasBrokenWord());
    EXPECT_LE(word.Size().x, width);
}

TEST(TextLayout, CaretsAndPointsAgreeOnEveryCharacter) {
    const TextLayout layout{"aé€ b\n\nc", {.align = HorizontalAlign::Center}, 200};
    // Leaves out 2, 4 and 5, which lie inside the two bytes of "é" and the three of "€". Index 9
    // is the empty line and 11 the end of the text.
    for (const std::size_t index : {0, 1, 3, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center()), index);
    }
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    const TextLayout layout{"plain\n<link=\"https://example.org/?a=b\">linked</link>", kRich};
    // Only the first "=" separates the tag from its value, and the quotes are dropped.
    EXPECT_EQ(layout.LinkAt(layout.Lines()[1].bounds.Center()), "https://example.org/?a=b");
    EXPECT_EQ(layout.LinkAt(layout.Lines()[0].bounds.Center()), std::nullopt);
}

TEST(TextLayout, SurvivesMalformedText) {
    // A byte that UTF-8 doesn't allow, a lead byte without its follower and a four-byte character
    // cut to three, all at a width of 1. The extra parentheses keep the macro from splitting at
    // the commas in braces.
    EXPECT_GT((TextLayout{"\xFF\xC3 \xF0\x9F\x80", kRich, 1}.Size().y), 0);
}

}  // namespace
}  // namespace Kiln
