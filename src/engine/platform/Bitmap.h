#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kiln {

/// A picture in memory: 8-bit sRGB with straight alpha, rows packed from the bottom up, as GL has them.
struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int columns, int rows)
        : width(columns), height(rows), rgba(static_cast<std::size_t>(columns) * rows * kChannels) {}

    /// The four bytes of a pixel.
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
    bool Empty() const { return rgba.empty(); }

    /// A copy of another size, each pixel the average of those it covers.
    Bitmap Resized(int columns, int rows) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace Kiln
