#pragma once

#include <utility>

namespace TarvanicStudios::Collection::Devices::ScreenUtilities {

/// The size in lowest terms: (16, 9) for 1920 by 1080.
std::pair<int, int> AspectRatio(int width, int height);
/// Also logs the working, in whole and in floating-point numbers.
std::pair<int, int> AspectRatioTest(int width, int height);
/// Logs the working for a few common screens.
void AspectRatioTest();

}  // namespace TarvanicStudios::Collection::Devices::ScreenUtilities
