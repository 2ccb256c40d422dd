#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Watched.h"
#include "engine/scene/Component.h"

namespace Kiln {

class RenderTexture;
class Texture;

/// Views the scene along its object's +z. Screen points are pixels from the bottom left of its target.
class Camera : public Component {
public:
    bool ShowsInPicture() const override { return true; }
    enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

    static constexpr const char* kMainTag = "MainCamera";
    /// The camera on the active object tagged `kMainTag`.
    static Camera* Main();

    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int PixelWidth() const { return RoundToInt(PixelRect().width); }
    int PixelHeight() const { return RoundToInt(PixelRect().height); }
    float Aspect() const;

    /// To GL's view space, which looks down -z.
    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;

    /// The z of these points is the distance in front of the camera.
    Vector3 WorldToViewport(const Vector3& point) const;
    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 ViewportToWorld(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    Ray ScreenPointToRay(const Vector2& point) const;

    /// Draws now, with its image effects, whether it is enabled or not.
    void Render();
    bool HasImageEffects() const;
    /// For the frame loop: draws as `Render` does, and keeps the picture from before the image effects.
    void RenderKeepingPicture();
    /// For the frame loop: runs the image effects again over the picture that the last render kept. False, with
    /// nothing drawn, when it kept none that fits.
    bool RunEffectsAgain();
    /// The cameras whose component and object are active, in the order they became so.
    static const std::vector<Camera*>& Enabled();

    // What the picture depends on is watched: a change asks for the next frame.
    Watched<ClearMode> m_ClearMode = ClearMode::SolidColor;
    Watched<Color> m_Background;
    Watched<LayerMask> m_CullingMask = Layers::kAll;
    /// The layers meant for pointer events. It is only kept: the engine sends none to 3D objects.
    LayerMask m_EventMask = Layers::kAll;
    Watched<bool> m_Orthographic = false;
    Watched<float> m_FieldOfView = 60;      ///< Vertical
    Watched<float> m_OrthographicSize = 5;  ///< Half the height
    Watched<float> m_Near = 0.3F;
    Watched<float> m_Far = 1000;
    /// Cameras with a lower depth are drawn first.
    Watched<float> m_Depth = 0;
    /// As fractions of the target.
    Watched<Rect> m_Viewport = Rect{0, 0, 1, 1};
    /// Null for the screen.
    Watched<std::shared_ptr<RenderTexture>> m_Target;
    Watched<std::optional<float>> m_AspectOverride;
    /// For mirrors. A view that flips handedness flips the culling by itself.
    Watched<std::optional<Matrix4>> m_ViewOverride;
    Watched<std::optional<Matrix4>> m_ProjectionOverride;

    // Raised in this order by every render. Image effects follow `PostRender`.
    Event<> PreCull;
    Event<> PreRender;
    Event<> PostRender;
    /// After the image effects.
    Event<> Rendered;

private:
    friend class CameraPass;

    void OnEnable() override;
    void OnDisable() override;

    /// With its depth, as multisampled as it was drawn.
    std::shared_ptr<RenderTexture> m_PictureBeforeEffects;
};

}  // namespace Kiln
