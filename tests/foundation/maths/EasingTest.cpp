/*
 * Runs every easing function in small steps to check its two ends and its continuity, then pins
 * two values.
 */
#include <gtest/gtest.h>

#include "foundation/maths/EasingEquationsDouble.h"
#include "foundation/text/EnumNames.h"

namespace {

using Easing = TarvanicStudios::Collection::Ease::Standard::EasingEquationsDouble;

TEST(Easing, EveryEquationRunsFromItsStartToItsEndWithoutAJump) {
    constexpr int kSteps = 2000;
    const auto names = TarvanicStudios::Core::EnumNames<Easing::Equations>();
    ASSERT_EQ(names.size(), 41U);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const Easing::Function ease = Easing::Find(static_cast<Easing::Equations>(index));
        // Starting from the start value makes step 0 check that the curve begins there.
        double previous = 5;
        for (int step = 0; step <= kSteps; ++step) {
            // The arguments are time, start, change and duration, so the curve must end at 5 + 10
            // = 15.
            const double value = ease(2.0 * step / kSteps, 5, 10, 2);
            ASSERT_NEAR(value, previous, 0.4) << names[index] << " at step " << step;
            previous = value;
        }
        EXPECT_NEAR(previous, 15, 1e-9) << names[index];
    }
    // The second half mirrors the first: 1 - 2 * 0.25 * 0.25 = 0.875.
    EXPECT_DOUBLE_EQ(Easing::QuadEaseInOut(0.75, 0, 1, 1), 0.875);
    EXPECT_DOUBLE_EQ(Easing::BounceEaseOut(1.5 / 2.75, 0, 1, 1), 0.75);
}

}  // namespace
