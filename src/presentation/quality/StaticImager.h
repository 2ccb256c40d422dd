#pragma once

#include <memory>
#include <string_view>

#include "engine/render/ImageEffect.h"

namespace Kiln {
class Camera;
class Material;
}  // namespace Kiln

namespace Orivale3D::DesignStudio::IFX {

/// Freezes its camera's picture and shows the copy, so that the scene need not be rendered at all.
class StaticImager : public Kiln::ImageEffect {
public:
    enum class eCaptureStaticScreen { Normal, Capture, Crossfade, Static };

    /// `caller` only documents the call.
    void SwitchMode(eCaptureStaticScreen mode, std::string_view caller);
    /// Freezes the next frame, or thaws.
    void ToggleCaptureMode();
    eCaptureStaticScreen Mode() const { return m_CaptureStaticScreenMode; }
    /// Follows the screen's size. A frozen picture that no longer fits is taken again.
    void InitRenderTexture();

    void Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) override;

    Kiln::Ref<Kiln::Camera> m_TargetCamera;
    /// Is given "_Snapshot" and "_CrossFade" as a cross-fade begins.
    std::shared_ptr<Kiln::Material> m_StaticBlendMaterial;
    Kiln::LayerMask m_CameraUICullingMask = Kiln::Layers::Mask(Kiln::Layers::kInterface);

private:
    void OnCreate() override;

    std::shared_ptr<Kiln::RenderTexture> m_StaticScreen;
    eCaptureStaticScreen m_CaptureStaticScreenMode = eCaptureStaticScreen::Normal;
    Kiln::LayerMask m_CameraDefaultLayerMask = 0;
};

/// The earlier `StaticImager`, which has the camera render straight into the copy. Key 2 freezes, key 1 thaws.
class StaticImagerOLD : public Kiln::Component {
public:
    bool ShowsInPicture() const override { return true; }
    enum class eCaptureStaticScreen { Normal, Capture, Static };

    void SwitchMode(eCaptureStaticScreen mode);
    eCaptureStaticScreen Mode() const { return m_CaptureStaticScreenMode; }
    void InitRenderTexture();

    Kiln::Ref<Kiln::Camera> m_TargetCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AfterRender();

    std::shared_ptr<Kiln::RenderTexture> m_StaticScreen;
    eCaptureStaticScreen m_CaptureStaticScreenMode = eCaptureStaticScreen::Normal;
    Kiln::LayerMask m_CameraDefaultLayerMask = 0;
};

}  // namespace Orivale3D::DesignStudio::IFX
