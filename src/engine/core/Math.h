#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. A default vector is zero; a default
/// quaternion or matrix is the identity.
namespace Kiln {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Unlike std::clamp this is defined for `low > high`: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

/// Interpolates with `t` clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` and `to`, in [0, 1]; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
/// Equal but for the last few bits.
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);

/// A turn about `axis`, which need not be a unit vector; the identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Turns about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
/// Turns +z onto `forward` and +y as near to `up` as that allows.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
/// The shortest turn of one direction onto another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Along the shorter arc, with `t` clamped to [0, 1].
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
float Angle(const Quaternion& from, const Quaternion& to);

/// Scales, then rotates, then translates.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
/// For affine matrices: there is no perspective divide.
inline Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point) {
    return m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3];
}
inline Vector3 MultiplyVector(const Matrix4& m, const Vector3& vector) {
    return m[0] * vector.x + m[1] * vector.y + m[2] * vector.z;
}

}  // namespace Kiln
