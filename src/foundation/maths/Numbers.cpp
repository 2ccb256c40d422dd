/*
 * Finds greatest common divisors and counts the decimal digits of a float. Both divisor functions
 * run Euclid's method, one on integers and one on doubles with a tolerance. The digit count splits
 * a number at the point, turns the fraction into an integer and counts what is left once its
 * trailing zeros are gone.
 */
#include "foundation/maths/Numbers.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace TarvanicStudios::Collection::Mathematics::Numbers {
namespace {

constexpr int kMaxDigits = 12;

int DigitCount(double whole) {
    return whole < 1 ? 1 : static_cast<int>(std::log10(whole)) + 1;
}

/// The rounded digits of a fraction behind a 1, which keeps their leading zeros.
template <class Real>
std::int64_t MarkedDigits(Real fraction, int places) {
    const auto scale = static_cast<Real>(std::pow(10.0, places));
    return static_cast<std::int64_t>(scale + std::floor(fraction * scale + Real(0.5)));
}

}  // namespace

int GreatestCommonDivisor(int a, int b) {
    constexpr int kMaxSteps = 100;  // only negative numbers get this far
    std::int64_t x = a, y = b;      // the lowest int divided by -1 does not fit an int
    for (int step = 0; x != 0 && y != 0 && step < kMaxSteps; ++step) {
        if (x > y) {
            x %= y;
        } else {
            y %= x;
        }
    }
    // One of the two is 0 by now, so the `|` gives the other: 1920 and 1080 pass through 840, 240
    // and 120, which is the result. If one argument is 0, the other comes back.
    return static_cast<int>(x | y);
}

float GreatestCommonDivisorDouble(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return 0;
    a = std::abs(a);
    b = std::abs(b);
    if (a < b) std::swap(a, b);
    while (b >= 0.001) a = std::exchange(b, std::fmod(a, b));
    return static_cast<float>(a);
}

std::pair<int, int> NumberOfDigitPrecision(float x) {
    if (!std::isfinite(x)) return {0, 0};
    float whole = 0;
    const float fraction = std::modf(std::abs(x), &whole);
    const int wholeDigits = DigitCount(whole);
    if (fraction == 0) return {wholeDigits, 0};

    const int places = kMaxDigits - wholeDigits;
    std::int64_t digits = places <= 9 ? MarkedDigits<float>(fraction, places) : MarkedDigits<double>(fraction, places);
    while (digits % 10 == 0) digits /= 10;
    // The 1 in front is not a decimal. For 0.0625 the digits are 106250000000, then 10625, so five
    // less one gives 4 decimals and the result is {5, 4}.
    const int decimals = DigitCount(static_cast<double>(digits)) - 1;
    return {wholeDigits + decimals, decimals};
}

void DigitPrecisionTest(float value) {
    const auto [digits, decimals] = NumberOfDigitPrecision(value);
    Kiln::Log::Info("{} = ({}, {})", value, digits, decimals);
}

}  // namespace TarvanicStudios::Collection::Mathematics::Numbers
