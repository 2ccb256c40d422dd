#pragma once

#include <memory>

#include "engine/core/Watched.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Camera;
class RenderTexture;
}  // namespace Kiln

namespace Orivale3D::DesignStudio::IFX {

/// Renders a camera and its effects into a smaller texture, and stretches that over the screen. It stands aside while
/// the camera has an off-screen target of its own.
class ResolutionScalar : public Kiln::Component {
public:
    bool ShowsInPicture() const override { return true; }
    /// Divides the width and the height. At 1 or below nothing is scaled.
    Kiln::Watched<float> m_ResolutionDisplayScale = 1;
    Kiln::Ref<Kiln::Camera> m_CameraSource;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Redirect();
    void Present();

    std::shared_ptr<Kiln::RenderTexture> m_TempRenderTexture;  ///< Held only during a render.
};

/// Keeps the scene's `ResolutionScalar` in line with the user's display scale.
class ResolutionScalarController : public Kiln::Component {
public:
    /// Does nothing unless there is something to scale.
    void EnableResolutionScalar();
    void DisableResolutionScalar();
    /// Call it when the user's setting has changed.
    void UpdateCustomDisplayScale();

    /// Applies while the user asks for no scaling.
    float m_DynamicScale = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Apply(float scale);

    Kiln::Ref<ResolutionScalar> m_ResolutionScalar;
};

}  // namespace Orivale3D::DesignStudio::IFX
