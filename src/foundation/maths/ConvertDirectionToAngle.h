#pragma once

#include "engine/core/Math.h"

/// Directions as degrees. The "Kiln" forms are unsigned, 0 to 180; the "Atan" forms run clockwise from up, 0 to 360.
namespace TarvanicStudios::Collection::Mathematics::ConvertDirectionToAngle {

/// Of the mouse, seen from the centre of the screen.
float ConvertMouseToAngleKiln();
float ConvertMouseToAngleAtan();

float ConvertPositionToAngleKiln(Kiln::Vector3 origin, Kiln::Vector3 position, Kiln::Vector3 up);
float ConvertPositionToAngleAtan(Kiln::Vector3 origin, Kiln::Vector3 position);

}  // namespace TarvanicStudios::Collection::Mathematics::ConvertDirectionToAngle
