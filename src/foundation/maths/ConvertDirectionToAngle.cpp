/*
 * Measures the angle between a direction and up, for two given points or for the mouse, whose
 * functions pass screen positions with z = 0.
 */
#include "foundation/maths/ConvertDirectionToAngle.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace TarvanicStudios::Collection::Mathematics::ConvertDirectionToAngle {

float ConvertMouseToAngleKiln() {
    return ConvertPositionToAngleKiln({Kiln::Screen::Size() / 2.f, 0}, {Kiln::Input::PointerPosition(), 0}, {0, 1, 0});
}

float ConvertMouseToAngleAtan() {
    return ConvertPositionToAngleAtan({Kiln::Screen::Size() / 2.f, 0}, {Kiln::Input::PointerPosition(), 0});
}

float ConvertPositionToAngleKiln(Kiln::Vector3 origin, Kiln::Vector3 position, Kiln::Vector3 up) {
    const Kiln::Vector3 direction = position - origin;
    // Needs no unit vectors. Left and right both give 90, as the cross product's length has no
    // sign; equal points give 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(up, direction)), glm::dot(up, direction)));
}

float ConvertPositionToAngleAtan(Kiln::Vector3 origin, Kiln::Vector3 position) {
    // x comes before y, which measures from up: (1, 0) gives 90, and (-1, 0) gives -90, hence 270.
    const float angle = glm::degrees(std::atan2(position.x - origin.x, position.y - origin.y));
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace TarvanicStudios::Collection::Mathematics::ConvertDirectionToAngle
