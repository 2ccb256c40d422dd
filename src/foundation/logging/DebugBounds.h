#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Kiln {
class Camera;
class Transform;
}  // namespace Kiln

/// Outlines in the engine's debug lines, which show for `time` seconds.
namespace TarvanicStudios::Features::Debugging::DebugBounds {

/// Silenced: a call can stay in the code without drawing.
inline void DrawDebugLine(const Kiln::Vector3& /*start*/, const Kiln::Vector3& /*end*/, const Kiln::Color& /*colour*/,
                          float /*time*/) {}

/// `rect` is in fractions of the camera's view. A double line has a second outline one pixel further in.
void DrawBoundingRect(const Kiln::Camera& camera, const Kiln::Rect& rect, const Kiln::Color& colour, bool doubleLine,
                      float time);
/// In the world plane z = `dist`.
void DrawBoundingRect(const Kiln::Vector3& min, const Kiln::Vector3& max, float dist, const Kiln::Color& colour,
                      float time);
/// `bounds` is in the space of `transform`, or in world space without one. `depth` hides the lines behind things.
void DrawBoundingBox(const Kiln::Bounds& bounds, const Kiln::Color& colour, float time, bool depth,
                     const Kiln::Transform* transform = nullptr);

}  // namespace TarvanicStudios::Features::Debugging::DebugBounds
