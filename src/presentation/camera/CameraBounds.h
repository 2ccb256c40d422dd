#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Layers.h"

namespace Kiln {
class Camera;
class Transform;
}  // namespace Kiln

/// Measures what lies under a root, in world space, and how far a camera must stand back to see it whole. Where there
/// is nothing to measure, the bounds are the point at the origin.
namespace TarvanicStudios::Features::CameraMethods::CameraBounds {

/// The extent that has to fit: the least, the greatest, the height, or the diagonal divided by the aspect.
enum class eFocusMethod { Min, Max, AxisY, Magnitude };

/// Inactive objects never count.
Kiln::Bounds GetRendererBoundsOfRoot(Kiln::Transform& root, bool includeDisabled);
Kiln::Bounds GetColliderBoundsOfRoot(Kiln::Transform& root);
/// Of the whole scene's renderers on the highest layer of the mask.
Kiln::Bounds GetRendererBoundsByLayerMask(Kiln::LayerMask mask);

/// `fieldOfView` is vertical, in degrees.
float CalculateDistanceToFitScene(float aspect, float fieldOfView, const Kiln::Vector3& boundsSize,
                                  eFocusMethod focusMethod, float modifier);
float CalculateDistanceToFitScene(const Kiln::Camera& camera, const Kiln::Vector3& boundsSize, eFocusMethod focusMethod,
                                  float modifier);

/// Where to look and from how far. It does not move the camera.
void FitViewToScene(const Kiln::Camera& camera, Kiln::Transform& root, Kiln::Vector3& targetPosition,
                    float& zoomDistance, eFocusMethod focusMethod);
/// The same by the height that the root takes up on screen. The distance comes out negative.
void FitViewToSceneProjected(Kiln::Camera& camera, Kiln::Transform& root, Kiln::Vector3& targetPosition,
                             float& zoomDistance, eFocusMethod focusMethod);
/// The world box spanned by the screen rectangle of `bounds`, at the depth of its nearest corner.
Kiln::Bounds ProjectBoundsToScreenSpace(const Kiln::Camera& camera, const Kiln::Bounds& bounds);

// These move the camera, and return the root's renderer bounds.

Kiln::Bounds FocusCameraOnRoot(Kiln::Camera& camera, Kiln::Transform& root, eFocusMethod focusMethod, bool resetOrigin);
Kiln::Bounds FocusCameraOnRootOriginal(Kiln::Camera& camera, Kiln::Transform& root, eFocusMethod focusMethod);
Kiln::Bounds FocusCameraOnRootProjected(Kiln::Camera& camera, Kiln::Transform& root, eFocusMethod focusMethod);

}  // namespace TarvanicStudios::Features::CameraMethods::CameraBounds
