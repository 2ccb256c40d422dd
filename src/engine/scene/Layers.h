#pragma once

#include <cstdint>

namespace Kiln {

/// Bit n stands for layer n. Every object lies on one of 32 layers; cameras and ray casts choose among them by a mask.
using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kInterface = 5;
/// This and the layers above it are the application's to name.
inline constexpr int kFirstCustom = 8;

constexpr LayerMask Mask(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr LayerMask kAll = ~LayerMask{0};
inline constexpr LayerMask kRaycastable = ~Mask(kIgnoreRaycast);

}  // namespace Layers
}  // namespace Kiln
