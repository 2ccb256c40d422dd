#pragma once

#include "engine/core/Math.h"

namespace Tarvanic::Orivale::Interaction {

/// A view of the orbit camera, which the camera and the screenshot tool keep and restore.
struct CameraControllerCache {
    float pan = 0;
    float pitch = 0;
    float zoomDistance = 0;
    Kiln::Vector3 camCurrentPosition;
    float camFieldOfView = 0;  ///< Reserved.
};

}  // namespace Tarvanic::Orivale::Interaction
