#pragma once

#include <span>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

namespace Kiln {
class Camera;
}

/// Projection and viewport mathematics. Viewport coordinates run from 0 to 1, from the bottom left.
namespace TarvanicStudios::Features::CameraMethods::CameraViewport {

/// The part of the viewport that a box covers, a pixel wider on each side with `pixelClamp`. `wasClipped` is set, and
/// never cleared, when the box reaches out of the view.
Kiln::Rect BoundsClippedToViewportRect(const Kiln::Camera& camera, const Kiln::Bounds& bounds, bool log,
                                       bool& wasClipped, bool pixelClamp);

/// The projection that draws only the part `unitRect` of the view, enlarged to fill the viewport.
Kiln::Matrix4 GetScissorMatrix(const Kiln::Matrix4& projection, const Kiln::Rect& unitRect);
/// Narrows the camera's viewport to `unitRect`, and returns the projection to go with it without assigning that.
Kiln::Matrix4 SetScissorRect(Kiln::Camera& camera, const Kiln::Rect& unitRect);

Kiln::Vector4 CameraSpacePlane(const Kiln::Camera& camera, const Kiln::Vector3& position, const Kiln::Vector3& normal,
                               float sideSign, float clipPlaneOffset);

// These make a camera-space plane the near plane of a projection.

void CalculateObliqueMatrixOrtho(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane);
void CalculateObliqueMatrixOrthoOrPerspective(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane);
/// With a depth bias for something at the depth value `pz`, between the clip distances `n` and `f`.
void CalculateObliqueMatrixOrthoOrPerspective(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane, float pz,
                                              float n, float f);
void CalculateObliqueMatrixOrthoOrPerspective(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane,
                                              const Kiln::Camera& camera, float depthOffset,
                                              float overallDistanceFromCamera);

/// 0 at the near distance `n`, 1 at the far distance `f`.
float GetDepthBufferValueForPosition(float z, float n, float f);
float GetDepthBufferValueForPosition(const Kiln::Matrix4& worldToProjection, const Kiln::Vector3& point);
/// The z of these two is the reciprocal of the point's depth.
Kiln::Vector3 WorldToViewPort(const Kiln::Matrix4& worldToProjection, const Kiln::Vector3& point);
Kiln::Vector3 WorldToScreen(const Kiln::Matrix4& worldToProjection, const Kiln::Vector3& point, float renderWidth,
                            float renderHeight);

/// Fills in left, right, bottom, top, near and far, facing inwards. Throws `std::invalid_argument` without room.
void CalculateFrustumPlanes(std::span<Kiln::Plane> planes, const Kiln::Matrix4& worldToProjection);

float Sgn(float a);
/// In degrees, for the screen's present shape.
float FieldOfView_ConvertHorizontalToVertical(float horizontal);
float FieldOfView_ConvertVerticalToHorizontal(float vertical);

}  // namespace TarvanicStudios::Features::CameraMethods::CameraViewport
