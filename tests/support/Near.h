#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace glm {
template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ')';
}
}  // namespace glm

MATCHER_P2(IsWithinOf, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector that lies within `tolerance` of the expected one.
inline auto Near(const Kiln::Vector3& expected, float tolerance = 1e-3F) {
    return IsWithinOf(tolerance, expected);
}
inline auto Near2D(const Kiln::Vector2& expected, float tolerance = 1e-3F) {
    return IsWithinOf(tolerance, expected);
}
