/*
 * Places an object in front of a camera and scales it to the height of the view there. Enabling
 * picks the camera and fits once; later fits come from the per-frame switch or from a caller. Fit
 * does the shared work and leaves the perspective scale to the derived classes.
 */
#include "presentation/camera/ViewportFitters.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace TarvanicStudios::Features::CameraMethods {

void ViewportFitter::OnEnable() {
    // The main camera is looked up only here, so if there is none yet, Fit does nothing until a
    // camera is set or the component is enabled again.
    if (!m_TargetCamera) m_TargetCamera = Kiln::Camera::Main();
    Fit();
}

void ViewportFitter::OnLateUpdate() {
    if (m_UpdatePerFrame) Fit();
}

void ViewportFitter::Fit() {
    if (!m_TargetCamera) return;
    const Kiln::Camera& camera = *m_TargetCamera;
    const float distance =
        m_DistanceType == eDistanceType::Far ? camera.m_Far - m_PlaneOffset : camera.m_Near + m_PlaneOffset;
    const Kiln::Vector3 forward = camera.Transform().Forward();
    Transform().SetPosition(camera.Transform().Position() + forward * distance + m_PlaneXYOffset);
    if (camera.m_Orthographic) {
        Transform().SetLocalScale(2 * camera.m_OrthographicSize * Kiln::Vector3(Aspect(), 1, 1));
    } else {
        Transform().SetRotation(Kiln::LookRotation(forward, camera.Transform().Up()));
        // The view's height is twice the distance times the tangent of half the angle: at 10 units
        // and 60 degrees, about 11.5.
        Transform().SetLocalScale(
            PerspectiveScale(2 * distance * std::tan(glm::radians(camera.m_FieldOfView / 2)), Aspect()));
    }
}

float ViewportFitter::Aspect() const {
    switch (m_AspectSource) {
        case eAspectSource::Camera: return m_TargetCamera->Aspect();
        case eAspectSource::Screen: return Kiln::Screen::Size().x / Kiln::Screen::Size().y;
        // The custom height must not be 0.
        case eAspectSource::Custom: return m_CustomWidth / m_CustomHeight;
        default: return 1;
    }
}

Kiln::Vector3 FitQuadPlaneToViewport::PerspectiveScale(float viewHeight, float aspect) const {
    return viewHeight * (m_PrimitiveType == ePrimitiveType::Plane ? 0.1f : 1.f) * Kiln::Vector3(aspect, 1, 1);
}

Kiln::Vector3 FitWorldSpaceCanvasToViewport::PerspectiveScale(float viewHeight, float /*aspect*/) const {
    const auto* canvas = GetComponent<Kiln::RectTransform>();
    // A canvas 1080 high in a view 10.8 high gets 0.01 on every axis. Without a RectTransform the
    // scale stays as it is.
    return canvas ? Kiln::Vector3(viewHeight / canvas->Size().y) : Transform().LocalScale();
}

}  // namespace TarvanicStudios::Features::CameraMethods
