/*
 * Reduces a screen size to its ratio by dividing both sides by their greatest common divisor. The
 * test functions log that result beside a floating-point version of the same division.
 */
#include "foundation/maths/ScreenUtilities.h"

#include "engine/core/Log.h"
#include "foundation/maths/Numbers.h"

namespace TarvanicStudios::Collection::Devices::ScreenUtilities {

namespace Numbers = Mathematics::Numbers;

std::pair<int, int> AspectRatio(int width, int height) {
    const int divisor = Numbers::GreatestCommonDivisor(width, height);
    // Both sizes are 0 here, and an integer division by 0 is undefined. A single 0 still passes:
    // 1920 by 0 gives (1, 0).
    if (divisor == 0) return {0, 0};
    return {width / divisor, height / divisor};
}

std::pair<int, int> AspectRatioTest(int width, int height) {
    const auto ratio = AspectRatio(width, height);
    const float divisor = Numbers::GreatestCommonDivisorDouble(width, height);
    const auto reduced = [divisor](int size) { return divisor == 0 ? 0 : static_cast<float>(size) / divisor; };
    Kiln::Log::Info("{0} x {1}  GCD: {2}  A:B {3}:{4}\n{0} x {1}  GCD: {5}  A:B {6}:{7}", width, height,
                    Numbers::GreatestCommonDivisor(width, height), ratio.first, ratio.second, divisor, reduced(width),
                    reduced(height));
    return ratio;
}

void AspectRatioTest() {
    AspectRatioTest(1920, 1080);
    AspectRatioTest(1520, 720);
    // The divisor is only 3, so the ratio stays at 812:375.
    AspectRatioTest(2436, 1125);
    AspectRatioTest(1024, 768);
    Numbers::DigitPrecisionTest(123.45678f);
    Numbers::DigitPrecisionTest(123654.48f);
}

}  // namespace TarvanicStudios::Collection::Devices::ScreenUtilities
