#pragma once

#include <utility>

namespace TarvanicStudios::Collection::Mathematics::Numbers {

/// Meaningful for numbers that are not negative.
int GreatestCommonDivisor(int a, int b);
/// Of the magnitudes, to within 0.001; 0 when either is not finite.
float GreatestCommonDivisorDouble(double a, double b);

/// The number of digits in all, twelve at most behind a fraction, and of those after the point.
std::pair<int, int> NumberOfDigitPrecision(float x);
/// Logs a value with its `NumberOfDigitPrecision`.
void DigitPrecisionTest(float value);

}  // namespace TarvanicStudios::Collection::Mathematics::Numbers
