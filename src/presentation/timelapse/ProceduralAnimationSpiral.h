#pragma once

#include "presentation/timelapse/TimeLapseManager.h"

namespace Tarvanic::Orivale::TimeLapse::ProceduralAnimationSpiral {

/// Opens the time lapse close to the origin, from the standard oblique angle.
inline void ConstructAnimation(TimeLapseManager& manager) {
    manager.AddNewKeyFrame(0, 45, 45, 2, Kiln::Vector3{0});
}

}  // namespace Tarvanic::Orivale::TimeLapse::ProceduralAnimationSpiral
