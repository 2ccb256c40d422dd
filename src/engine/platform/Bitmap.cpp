/*
 * Resizes a picture by summing the source pixels under each target pixel and dividing by their
 * number.
 */
#include "engine/platform/Bitmap.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kiln {
namespace {

/// The source pixels [first, last) under one target pixel: at least one.
std::pair<int, int> Covered(int index, int targetCount, int sourceCount) {
    // Neighbours share an edge, so shrinking skips no pixel: 5 to 2 gives [0, 2) and [2, 5).
    // Enlarging 2 to 4 repeats pixels, with [0, 1) twice and then [1, 2) twice.
    const auto edge = [&](int i) { return static_cast<int>(std::int64_t{i} * sourceCount / targetCount); };
    return {edge(index), std::max(edge(index + 1), edge(index) + 1)};
}

}  // namespace

Bitmap Bitmap::Resized(int columns, int rows) const {
    Bitmap result{columns, rows};
    if (Empty()) return result;
    for (int y = 0; y < rows; ++y) {
        const auto [bottom, top] = Covered(y, rows, height);
        for (int x = 0; x < columns; ++x) {
            const auto [left, right] = Covered(x, columns, width);
            std::array<std::int64_t, kChannels> sums{};
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column) {
                    for (int c = 0; c < kChannels; ++c) sums[c] += At(column, row)[c];
                }
            }
            const std::int64_t count = std::int64_t{top - bottom} * (right - left);
            for (int c = 0; c < kChannels; ++c) {
                // Adding half the count rounds to the nearest: a sum of 3 over 2 pixels gives (3 +
                // 1) / 2 = 2.
                result.At(x, y)[c] = static_cast<std::uint8_t>((sums[c] + count / 2) / count);
            }
        }
    }
    return result;
}

}  // namespace Kiln
