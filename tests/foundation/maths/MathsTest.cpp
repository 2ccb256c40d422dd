/*
 * Pins the number helpers at their edges: reversed bounds, negative operands, zero, NaN, infinity
 * and overflow. The seeded random tests also fix the generator's sequence, so a change to its
 * algorithm fails here.
 */
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <gmock/gmock.h>

#include "foundation/maths/ConvertDirectionToAngle.h"
#include "foundation/maths/MathFunctions.h"
#include "foundation/maths/MinMax.h"
#include "foundation/maths/Numbers.h"
#include "foundation/maths/RandomNumberGenerator.h"
#include "foundation/maths/ScreenUtilities.h"
#include "support/Near.h"

namespace {

using namespace TarvanicStudios::Collection::Mathematics;
using namespace TarvanicStudios::Core;
using namespace TarvanicStudios::Core::Maths::MathFunctions;
using testing::Pair;

TEST(MathFunctions, MapWrapAndEase) {
    EXPECT_FLOAT_EQ(Map(15, 0, 10, 0, 100), 150);
    // Unlike Map, MapFast stops at the end of the target range; it also works in whole numbers, so
    // 20 / 3 becomes 6 below.
    EXPECT_EQ(MapFast(15, 0, 10, 0, 100), 100);
    EXPECT_EQ(MapFast(2, 0, 3, 0, 10), 6);
    // The remainder takes the divisor's sign, where the % operator would give -1.
    EXPECT_THAT((std::array{Modulus(-1, 5), Mod(-1, 5), static_cast<int>(nfmod(-1, 5))}), testing::Each(4));
    EXPECT_THAT((std::array{SmoothStep01(0, 10, -1), SmoothStep01(0, 10, 5), SmoothStep01(0, 10, 11)}),
                testing::ElementsAre(0, 0.5f, 1));
    // When the bounds are crossed, the first of them wins.
    EXPECT_EQ(Clamp(5, 3, 1), 3);
    // The offset from the pivot is (0, 0, 1); a quarter turn about y makes it (1, 0, 0), and
    // adding the pivot gives (2, 0, 1).
    EXPECT_THAT(RotatePointAroundPivot({1, 0, 2}, {1, 0, 1}, {0, 90, 0}), Near({2, 0, 1}));
}

TEST(MathFunctions, DirectionsRunClockwiseFromUp) {
    using namespace ConvertDirectionToAngle;
    EXPECT_FLOAT_EQ(ConvertPositionToAngleAtan({5, 5, 0}, {4, 5, 0}), 270);
    EXPECT_FLOAT_EQ(ConvertPositionToAngleAtan({5, 5, 0}, {5, 4, 0}), 180);
    // The same leftward direction that is 270 above is 90 here, the smaller angle from up.
    EXPECT_FLOAT_EQ(ConvertPositionToAngleKiln({5, 5, 0}, {4, 5, 0}, Kiln::kUp), 90);
}

TEST(Numbers, ScreensReduceToLowestTerms) {
    using TarvanicStudios::Collection::Devices::ScreenUtilities::AspectRatioTest;
    EXPECT_THAT(AspectRatioTest(1920, 1080), Pair(16, 9));
    // The greatest common divisor is 3.
    EXPECT_THAT(AspectRatioTest(2436, 1125), Pair(812, 375));
    EXPECT_THAT(AspectRatioTest(0, 0), Pair(0, 0));
    EXPECT_EQ(Numbers::GreatestCommonDivisorDouble(720, 1520), 80);
}

TEST(Numbers, TheDivisorEndsOnAnyInput) {
    EXPECT_EQ(Numbers::GreatestCommonDivisor(0, 7), 7);
    // INT_MIN % -1 overflows in int arithmetic, so this pair needs care.
    EXPECT_EQ(Numbers::GreatestCommonDivisor(INT_MIN, -1), -1);
    EXPECT_EQ(Numbers::GreatestCommonDivisorDouble(12, -18), 6);
    // A remainder that has become NaN never equals zero, so a loop waiting for zero would not end.
    EXPECT_EQ(Numbers::GreatestCommonDivisorDouble(NAN, 3), 0);
    EXPECT_EQ(Numbers::GreatestCommonDivisorDouble(3, INFINITY), 0);
}

TEST(Numbers, DigitsAreCountedAtEveryMagnitude) {
    // The pair is all digits, then those after the point: 1234 and 0625 make 8 and 4. A lone zero
    // before the point counts as well, as 0.5 shows.
    EXPECT_THAT(Numbers::NumberOfDigitPrecision(-1234.0625f), Pair(8, 4));
    EXPECT_THAT(Numbers::NumberOfDigitPrecision(0.5f), Pair(2, 1));
    EXPECT_THAT(Numbers::NumberOfDigitPrecision(12.25f), Pair(4, 2));
    EXPECT_THAT(Numbers::NumberOfDigitPrecision(3e20f), Pair(21, 0));
}

TEST(RandomNumberGenerator, ASeedFixesTheSequenceAndWeightsShareTheRolls) {
    RandomNumberGenerator generator;
    generator.randomSeed(1);
    // The bounds may come in either order.
    EXPECT_FLOAT_EQ(generator.random(5, 2), 2.7093666f);

    std::array<int, 3> rolls{};
    for (int i = 0; i < 4000; ++i) ++rolls.at(generator.weightedRoll(std::array{1.f, 0.f, 3.f}));
    // A weight of 1 out of 4 expects 1000 of the 4000 rolls.
    EXPECT_NEAR(rolls[0], 1000, 100);
    EXPECT_EQ(rolls[1], 0);
    EXPECT_EQ(generator.weightedRoll({}), -1);
}

TEST(MinMax, ClampsFormatsAndRefusesOtherIndices) {
    MinMaxInt range{2, 5};
    range.Set(1, 3);
    EXPECT_EQ(range.Clamp(9), 3.f);
    // The range is now 2 to 3 and its upper end is excluded for integers, so 2 is the only result.
    EXPECT_EQ(range.RandomValue(), 2);
    EXPECT_THROW(range[2], std::invalid_argument);
    EXPECT_THROW(range.Set(2, 0), std::out_of_range);
    EXPECT_EQ((MinMaxFloat{0.5f, 2}.ToString(".2f")), "(min: 0.50, max: 2.00)");
}

}  // namespace
