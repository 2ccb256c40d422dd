#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace TarvanicStudios::Core::Maths::MathFunctions {

/// `angles` are Euler degrees.
inline Kiln::Vector3 RotatePointAroundOrigin(Kiln::Vector3 point, Kiln::Vector3 angles) {
    return Kiln::Euler(angles) * point;
}

inline Kiln::Vector3 RotatePointAroundPivot(Kiln::Vector3 point, Kiln::Vector3 pivot, Kiln::Vector3 angles) {
    return RotatePointAroundOrigin(point - pivot, angles) + pivot;
}

/// `min` wins when the limits are crossed.
constexpr float Clamp(float n, float min, float max) {
    return std::max(min, std::min(max, n));
}

constexpr float DistSq(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

inline float Dist(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistSq(x1, y1, x2, y2));
}

/// Carries `n` from one range, which must not be empty, to another. It extrapolates beyond the ends.
constexpr float Map(float n, float minSrcRange, float maxSrcRange, float minDstRange, float maxDstRange) {
    return (n - minSrcRange) / (maxSrcRange - minSrcRange) * (maxDstRange - minDstRange) + minDstRange;
}

/// As `Map`, but it stops at the ends.
constexpr float MapFast(float n, float minSrcRange, float maxSrcRange, float minDstRange, float maxDstRange) {
    if (n < minSrcRange) return minDstRange;
    if (n > maxSrcRange) return maxDstRange;
    return Map(n, minSrcRange, maxSrcRange, minDstRange, maxDstRange);
}

constexpr int MapFast(int n, int minSrcRange, int maxSrcRange, int minDstRange, int maxDstRange) {
    if (n < minSrcRange) return minDstRange;
    if (n > maxSrcRange) return maxDstRange;
    const float share = static_cast<float>(n - minSrcRange) / static_cast<float>(maxSrcRange - minSrcRange);
    return static_cast<int>(share * static_cast<float>(maxDstRange - minDstRange) + static_cast<float>(minDstRange));
}

/// Remainders that are never negative for a positive `n`.
constexpr int Modulus(int k, int n) {
    return k % n < 0 ? k % n + n : k % n;
}

constexpr int Mod(int k, int n) {
    return (k % n + n) % n;
}

inline float nfmod(float a, float b) {
    return a - std::floor(a / b) * b;
}

/// Eases from 0 at `min` to 1 at `max`.
constexpr float SmoothStep01(float min, float max, float x) {
    const float t = Clamp((x - min) / (max - min), 0, 1);
    return t * t * (3 - 2 * t);
}

}  // namespace TarvanicStudios::Core::Maths::MathFunctions
