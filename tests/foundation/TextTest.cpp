/*
 * Checks the text helpers (versions, byte counts, readable names, code units) and the small
 * extensions for enumerations, sequences and strings. Most tests run a table of inputs against
 * exact results, with the edge cases beside the ordinary ones. Only the test that logs needs a
 * world; the others call plain functions and can run in any order.
 */
#include <cstdlib>
#include <limits>
#include <numeric>

#include <gmock/gmock.h>

#include "foundation/extensions/Extensions.h"
#include "foundation/extensions/InspectorAttributes.h"
#include "foundation/text/Numerical.h"
#include "foundation/text/Prettification.h"
#include "foundation/text/SemanticVersionSimple.h"
#include "support/BareWorld.h"

namespace {

using namespace TarvanicStudios::Core;
using namespace TarvanicStudios::Core::Formatting;
using testing::ElementsAre;
using Utilities::SemanticVersionSimple;

TEST(Versions, ParseLenientlyAndComparePartByPart) {
    // Parts that are missing or can't be read count as 0, parts after the fourth are dropped, and
    // a leading space or sign is accepted.
    const std::pair<const char*, const char*> parsed[] = {{"2.1", "2.1.0.0"},
                                                          {"2.x.3", "2.0.3.0"},
                                                          {"Unknown", "0.0.0.0"},
                                                          {"1.2.3.4.5", "1.2.3.4"},
                                                          {" -1.+2", "-1.2.0.0"}};
    for (const auto& [text, version] : parsed) EXPECT_EQ(SemanticVersionSimple{text}.ToString(), version);

    // Parts compare as numbers: 10 is greater than 9, though as text it would sort first.
    EXPECT_TRUE(SemanticVersionSimple{"1.10"}.IsGreaterThan(SemanticVersionSimple{"1.9.9"}));
    // The first part that differs decides: minor 1 > 0 makes the source greater, although its
    // patch 0 is below 3.
    EXPECT_EQ(SemanticVersionSimple{"2.1.0"}.CompareToTarget(SemanticVersionSimple{"2.0.3"}),
              "SourceVersion: 2.1.0.0 Not Zero\nTargetVersion: 2.0.3.0 Not Zero\n"
              "Comparrisions: Equal: False  LEqual: False  GEqual: True Greater: True\n"
              "Major 2 = 2  Minor 1 > 0  Patch 0 < 3  Steps 0 = 0");
}

TEST(Numerical, ByteCountsTakeTheLargestUnitTheyReach) {
    // Set before the first conversion, so that a locale taken from the environment writes a
    // decimal point and not a comma.
    setenv("LC_ALL", "C", 1);
    // 1023 stays in bytes because it falls short of 1024, and -1536 / 1024 = -1.5. The smallest
    // 64-bit value, -8 x 2^60, has no positive counterpart in its type, so a plain negation would
    // overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.0 B"},       {1023, "1023.0 B"},  {1024, "1.0 KB"},
        {-1536, "-1.5 KB"}, {1 << 20, "1.0 MB"}, {std::numeric_limits<std::int64_t>::min(), "-8.0 EB"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(Numerical::ByteCountToSuffix(count), text);
}

TEST(Prettification, TurnsIdentifiersIntoWords) {
    struct Case {
        const char *name, *byRules, *byPattern;
    };
    // Both ways drop the "m_" prefix but differ after that: the rules capitalise words, while the
    // pattern keeps the case and also splits "HTTP" from "Server" and letters from digits.
    const Case cases[] = {{"m_maxSpeed", "Max Speed", "max Speed"},
                          {"is_enabled", "Is Enabled", "is_enabled"},
                          {"_HTTPServer22", "HTTPServer22", "HTTP Server 22"},
                          {"m_maxHTTP_speed", "Max HTTP_Speed", "max HTTP_speed"},
                          {"", "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Prettification::NicifyVariableName(c.name), c.byRules);
        EXPECT_EQ(PrettificationRegex::NicifyVariableName(c.name), c.byPattern);
    }
}

TEST(StringUtilities, LogsSurrogatePairs) {
    const BareWorld world;
    TarvanicStudios::Collection::TextUtils::StringUtilities::LogStringAsUnicode("é🏆");
    // The trophy is U+1F3C6, beyond 16 bits, so it is logged as two UTF-16 units. Less 0x10000 it
    // is 0xF3C6, whose upper bits 0x3C give D83C and whose lower ten, 0x3C6, give DFC6.
    EXPECT_THAT(world.Logged(), ElementsAre("DebugInputString: [é🏆]\nU+00E9 \nU+D83C \nU+DFC6 "));
}

enum class Stage { First, Middle, Last };

TEST(Extensions, EnumerationStepsStopAtTheEnds) {
    EXPECT_EQ(EnumExtensions::Next(Stage::First), Stage::Middle);
    EXPECT_EQ(EnumExtensions::Next(Stage::Last), Stage::Last);
    EXPECT_EQ(EnumExtensions::Previous(Stage::First), Stage::First);
    // A value that names no member leads to the first one.
    EXPECT_EQ(EnumExtensions::Next(Stage{9}), Stage::First);
}

TEST(Extensions, SortByTwoKeysAndShuffleWithoutLoss) {
    using namespace SequenceExtensions;
    const std::vector<std::string> words{"bb", "c", "ab", "a", "ba"};
    // `false` sorts in descending order, so the two-letter words come first.
    const auto byLength = OrderBy(words, &std::string::size, false);
    // The second key orders only words of equal length. It looks at the first letter alone, so
    // "bb" and "ba" tie and keep the order they had in the input.
    EXPECT_THAT(ThenBy(
                    byLength, [](const std::string& word) { return word[0]; }, true)
                    .items,
                ElementsAre("ab", "bb", "ba", "a", "c"));

    // With 64 numbers a shuffle that changes nothing is practically impossible, so the inequality
    // below can be relied on.
    std::vector<int> numbers(64);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<int> shuffled = numbers;
    ListExtensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, numbers);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, numbers));
}

TEST(Extensions, TextsAndSliderPrecision) {
    EXPECT_EQ(StringExtensions::FirstFromSplit("a_b_c", '_'), "a");
    // Without the separator the whole text comes back.
    EXPECT_EQ(StringExtensions::FirstFromSplit("abc", "_"), "abc");
    EXPECT_EQ(StringExtensions::ToCamelCase("HTTP") + StringExtensions::ToCapitalised("a"), "hTTPa");

    // 0.125 needs three decimals to be shown exactly.
    EXPECT_EQ(MinMaxSliderFloatAttribute(0, 0.125F).precision(), 3);
    EXPECT_EQ(MinMaxSliderFloatAttribute(0.1F, 10).precision(), 2);
    // A range without any extent gives 0 decimals.
    EXPECT_EQ(MinMaxSliderFloatAttribute(0, 0).precision(), 0);
}

}  // namespace
