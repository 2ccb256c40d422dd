#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class Camera;
}

namespace TarvanicStudios::Features::CameraMethods {

/// Keeps its object filling a camera's view, just inside the near or the far clip plane.
class ViewportFitter : public Kiln::Component {
public:
    enum class eDistanceType { Near, Far };
    enum class eAspectSource { Camera, Screen, Custom, None };

    /// Call it after changing a field, unless `m_UpdatePerFrame` is on.
    void Fit();

    Kiln::Ref<Kiln::Camera> m_TargetCamera;  ///< The main camera when none is set.
    bool m_UpdatePerFrame = false;
    eDistanceType m_DistanceType = eDistanceType::Far;
    eAspectSource m_AspectSource = eAspectSource::Camera;
    float m_CustomWidth = 1920;
    float m_CustomHeight = 1080;
    float m_PlaneOffset = 1;        ///< From the clip plane.
    Kiln::Vector3 m_PlaneXYOffset;  ///< In world space.

private:
    /// The scale at which the object fills a perspective view that is this high where it stands.
    virtual Kiln::Vector3 PerspectiveScale(float viewHeight, float aspect) const = 0;

    void OnEnable() override;
    void OnLateUpdate() override;
    float Aspect() const;
};

class FitQuadPlaneToViewport : public ViewportFitter {
public:
    /// A plane's mesh is ten units across, a quad's one.
    enum class ePrimitiveType { Plane, Quad };

    ePrimitiveType m_PrimitiveType = ePrimitiveType::Quad;

private:
    Kiln::Vector3 PerspectiveScale(float viewHeight, float aspect) const override;
};

/// Scales a canvas evenly, so that its height fills the view.
class FitWorldSpaceCanvasToViewport : public ViewportFitter {
    Kiln::Vector3 PerspectiveScale(float viewHeight, float aspect) const override;
};

}  // namespace TarvanicStudios::Features::CameraMethods
