#pragma once

#include "engine/render/Camera.h"

/// Freezes the picture of the camera on its object when F is pressed, and thaws it when F is pressed again.
class CameraFreeze : public Kiln::Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    void Freeze();
    void Thaw();

    Kiln::Ref<Kiln::Camera> m_Camera;
    Kiln::LayerMask m_CullingMask = 0;
    Kiln::Camera::ClearMode m_ClearFlag = Kiln::Camera::ClearMode::SolidColor;
    bool m_Freeze = false;
};
