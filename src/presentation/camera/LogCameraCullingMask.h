#pragma once

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace TarvanicStudios::Features::CameraMethods {

/// Logs the culling mask of its object's camera, once.
class LogCameraCullingMask : public Kiln::Component {
    void OnFirstFrame() override {
        if (const auto* camera = GetComponent<Kiln::Camera>()) {
            Kiln::Log::Info("Camera Culling Mask: {}  {}", Name(), static_cast<int>(camera->m_CullingMask));
        }
    }
};

}  // namespace TarvanicStudios::Features::CameraMethods
