/*
 * Draws rectangles and boxes as single debug lines. Both rectangle functions hand their corners to
 * DrawOutline with a function that places a flat point in the world, through the camera or on a
 * fixed plane. The box joins its eight corners by kEdges instead.
 */
#include "foundation/logging/DebugBounds.h"

#include <array>
#include <utility>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace TarvanicStudios::Features::Debugging::DebugBounds {
namespace {

using Kiln::Vector2;
using Kiln::Vector3;

/// By `Bounds::Corner`: the near face, the four edges in depth, the far face.
constexpr std::pair<int, int> kEdges[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {0, 4}, {2, 6},
                                          {1, 5}, {3, 7}, {4, 5}, {5, 7}, {7, 6}, {6, 4}};

void DrawOutline(Vector2 min, Vector2 max, const Kiln::Color& colour, float time, const auto& toWorld) {
    // The corners run round the rectangle, and the % 4 below leads the last one back to the first.
    const std::array<Vector2, 4> corners{min, {max.x, min.y}, max, {min.x, max.y}};
    for (std::size_t from = 0; from < corners.size(); ++from) {
        Kiln::Graphics::DrawDebugLine(toWorld(corners[from]), toWorld(corners[(from + 1) % 4]), colour, time);
    }
}

}  // namespace

void DrawBoundingRect(const Kiln::Camera& camera, const Kiln::Rect& rect, const Kiln::Color& colour, bool doubleLine,
                      float time) {
    // Twice the near distance keeps the lines off the near plane, where they could be clipped.
    const auto toWorld = [&](Vector2 point) { return camera.ViewportToWorld({point, 2 * camera.m_Near}); };
    // One pixel as a fraction of the screen: 0.005 across at a width of 200.
    const Vector2 pixel = 1.0F / Kiln::Screen::Size();
    if (doubleLine) DrawOutline(rect.Min() + pixel, rect.Max() - pixel, colour, time, toWorld);
    DrawOutline(rect.Min(), rect.Max(), colour, time, toWorld);
}

void DrawBoundingRect(const Vector3& min, const Vector3& max, float dist, const Kiln::Color& colour, float time) {
    // The z of `min` and `max` is dropped; `dist` takes its place.
    DrawOutline(min, max, colour, time, [dist](Vector2 point) { return Vector3{point, dist}; });
}

void DrawBoundingBox(const Kiln::Bounds& bounds, const Kiln::Color& colour, float time, bool depth,
                     const Kiln::Transform* transform) {
    // Corners are transformed one by one, so a rotated box is drawn rotated.
    const auto corner = [&](int index) {
        return transform ? transform->TransformPoint(bounds.Corner(index)) : bounds.Corner(index);
    };
    for (const auto& [from, to] : kEdges) Kiln::Graphics::DrawDebugLine(corner(from), corner(to), colour, time, depth);
}

}  // namespace TarvanicStudios::Features::Debugging::DebugBounds
