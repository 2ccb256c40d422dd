/*
 * Provides the engine's angle, rotation and transform arithmetic. Repeat underlies the angle
 * wrapping, and the rotation builders rest on AngleAxis and Normalized, whose zero result marks a
 * direction too short to use. Such degenerate input is turned into a defined rotation rather than
 * NaN.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Kiln {

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -30 with length 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;  // rounding can land on either end
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, which becomes -20; exactly 180 stays positive.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6F * std::max(std::abs(a), std::abs(b));
    // The smallest normal float as a floor lets two zeros compare equal, since the test is strict.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Angle(const Vector3& from, const Vector3& to) {
    // Stays accurate near 0 and 180 degrees, where an arc cosine loses precision. Adding 0.0F
    // turns a negative zero dot product positive; otherwise a zero vector could give 180.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0F) * kRadiansToDegrees;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    // Doubles, because near the poles the angles come from differences of almost equal products.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so x comes out within a quarter turn of zero and other angles return in an
    // equivalent form: Euler(100, 0, 0) comes back as about (80, 180, 180).
    const double cosX = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, cosX), 0, 0};
    if (cosX > 1e-6) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        radians.y = std::atan2(-m[0].z, m[0].x);  // at a pole y and z share an axis: y takes the whole turn
    }
    const auto wrap = [](double angle) { return Repeat(static_cast<float>(glm::degrees(angle)), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    const Vector3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to `forward` and fixes no sideways axis, so the shortest turn
    // from +z is used.
    if (x == Vector3{}) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const Vector3 axis = glm::cross(a, b);
    if (Normalized(axis) != Vector3{}) return AngleAxis(Angle(a, b), axis);
    // Without a usable axis the directions are either the same, or zero, which needs no turn, or
    // opposite, which needs a half turn.
    if (glm::dot(a, b) >= 0) return {};
    // The choice keeps the second vector well away from parallel to a, so that the cross product
    // is not near zero.
    return AngleAxis(180, glm::cross(a, std::abs(a.y) < 0.9F ? kUp : kForward));  // any perpendicular will do
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion and its negation are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return 2 * std::atan2(glm::length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadiansToDegrees;
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The columns are the rotated axes. The rotation must be a unit quaternion, as it is not
    // normalised here.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4{axes[0] * scale.x, 0}, Vector4{axes[1] * scale.y, 0}, Vector4{axes[2] * scale.z, 0},
            Vector4{position, 1}};
}

}  // namespace Kiln
