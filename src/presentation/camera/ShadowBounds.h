#pragma once

#include "engine/core/Bounds.h"

namespace Kiln {
class Transform;
}

/// Where the shadow of everything under a root falls on the ground plane y = 0.
namespace TarvanicStudios::Features::CameraMethods::ShadowBounds {

/// The root's own bounds, widened to take in its shadow.
Kiln::Bounds CalculateShadowBounds(Kiln::Transform& root, const Kiln::Vector3& lightDirection,
                                   bool showBoundGizmo = false);
/// The flat footprint of the shadow alone.
Kiln::Bounds CalculateShadowBoundsOriginal(Kiln::Transform& root, const Kiln::Vector3& lightDirection,
                                           bool showBoundGizmo = false);
/// From the camera to the far end of the shadow, with a margin.
float CalculateShadowDistance(const Kiln::Vector3& cameraPosition, Kiln::Transform& root,
                              const Kiln::Vector3& lightDirection);

}  // namespace TarvanicStudios::Features::CameraMethods::ShadowBounds
