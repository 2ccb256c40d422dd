/*
 * Encloses the renderers or colliders under a root in one world box and turns the box's size into
 * a camera distance. The Fit functions hand back a target and a distance and leave the camera
 * where it was, while the Focus functions place it. The projected variants first measure the box
 * as seen on screen, so their results depend on the camera's pose. The root-based fits and focuses
 * include disabled renderers.
 */
#include "presentation/camera/CameraBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace TarvanicStudios::Features::CameraMethods::CameraBounds {
namespace {

// A modifier of 0.5 would fit the extent exactly; 0.75 stands 1.5 times as far back, so the extent
// fills two thirds of the view height at that distance.
constexpr float kFillModifier = 0.75f;

/// Around the world bounds of those components that `counts` accepts.
template <class T>
Kiln::Bounds Enclose(const std::vector<T*>& components, auto counts) {
    // Stays empty until the first match. Starting from a default box would pull the origin in:
    // boxes spanning 10 to 12 and 14 to 15 must give 10 to 15, not 0 to 15.
    std::optional<Kiln::Bounds> all;
    for (const T* component : components) {
        if (!counts(*component)) continue;
        const Kiln::Bounds bounds = component->WorldBounds();
        if (all) {
            all->Encapsulate(bounds);
        } else {
            all = bounds;
        }
    }
    return all.value_or(Kiln::Bounds{});
}

// For a size of (4, 2, 1) at aspect 16:9, Min gives 1, Max 4, AxisY 2 and Magnitude about 4.58 /
// 1.78 = 2.58.
float DecidingExtent(const Kiln::Vector3& size, eFocusMethod focusMethod, float aspect) {
    switch (focusMethod) {
        case eFocusMethod::Min: return std::min({size.x, size.y, size.z});
        case eFocusMethod::Max: return std::max({size.x, size.y, size.z});
        case eFocusMethod::Magnitude: return glm::length(size) / aspect;
        default: return size.y;
    }
}

// Moves the camera without turning it, so the point ends up on its line of sight at the given
// distance.
void StandBackFrom(Kiln::Camera& camera, const Kiln::Vector3& point, float distance) {
    camera.Transform().SetPosition(point - camera.Transform().Forward() * distance);
}

}  // namespace

Kiln::Bounds GetRendererBoundsOfRoot(Kiln::Transform& root, bool includeDisabled) {
    return Enclose(root.Object().GetComponentsInChildren<Kiln::MeshRenderer>(),
                   [=](const Kiln::MeshRenderer& renderer) { return includeDisabled || renderer.IsEnabled(); });
}

Kiln::Bounds GetColliderBoundsOfRoot(Kiln::Transform& root) {
    return Enclose(root.Object().GetComponentsInChildren<Kiln::MeshCollider>(), [](const auto&) { return true; });
}

Kiln::Bounds GetRendererBoundsByLayerMask(Kiln::LayerMask mask) {
    // The bit width less one is the index of the highest set bit: mask 0b1010 has width 4 and
    // gives layer 3. An empty mask is treated as layer 0, which keeps the index from becoming -1.
    const int layer = mask == 0 ? 0 : static_cast<int>(std::bit_width(mask)) - 1;
    return Enclose(Kiln::FindComponents<Kiln::MeshRenderer>(),
                   [=](const Kiln::MeshRenderer& renderer) { return renderer.Object().Layer() == layer; });
}

float CalculateDistanceToFitScene(float aspect, float fieldOfView, const Kiln::Vector3& boundsSize,
                                  eFocusMethod focusMethod, float modifier) {
    // Half the extent over the tangent of half the angle is an exact fit, and the modifier takes
    // in that half. A height of 4 at 60 degrees with 0.75 gives 3 / 0.577, about 5.2. The angle
    // must lie between 0 and 180 degrees, both excluded.
    return DecidingExtent(boundsSize, focusMethod, aspect) * modifier / std::tan(glm::radians(fieldOfView / 2));
}

float CalculateDistanceToFitScene(const Kiln::Camera& camera, const Kiln::Vector3& boundsSize, eFocusMethod focusMethod,
                                  float modifier) {
    return CalculateDistanceToFitScene(camera.Aspect(), camera.m_FieldOfView, boundsSize, focusMethod, modifier);
}

void FitViewToScene(const Kiln::Camera& camera, Kiln::Transform& root, Kiln::Vector3& targetPosition,
                    float& zoomDistance, eFocusMethod focusMethod) {
    const Kiln::Bounds bounds = GetRendererBoundsOfRoot(root, true);
    targetPosition = bounds.Center();
    zoomDistance = CalculateDistanceToFitScene(camera, bounds.Size(), focusMethod, kFillModifier);
}

void FitViewToSceneProjected(Kiln::Camera& camera, Kiln::Transform& root, Kiln::Vector3& targetPosition,
                             float& zoomDistance, eFocusMethod focusMethod) {
    // The camera is moved only for the measurement. Its local position is saved here and put back
    // after the projection, which has to run while the camera still stands back.
    const Kiln::Vector3 home = camera.Transform().LocalPosition();
    const Kiln::Bounds bounds = GetRendererBoundsOfRoot(root, true);
    StandBackFrom(camera, bounds.Center(),
                  CalculateDistanceToFitScene(camera, bounds.Size(), focusMethod, kFillModifier));
    const Kiln::Bounds projected = ProjectBoundsToScreenSpace(camera, bounds);
    camera.Transform().SetLocalPosition(home);
    targetPosition = projected.Center();
    // The focus method decides just the temporary position; the result uses the projected height.
    zoomDistance = -CalculateDistanceToFitScene(camera, projected.Size(), eFocusMethod::AxisY, kFillModifier);
}

Kiln::Bounds ProjectBoundsToScreenSpace(const Kiln::Camera& camera, const Kiln::Bounds& bounds) {
    std::array<Kiln::Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = camera.WorldToScreen(bounds.Corner(i));
    const Kiln::Bounds onScreen = Kiln::Bounds::Around(corners);
    // Both ends take the nearest depth, so they span a flat rectangle facing the camera. With the
    // far depth at one end, the box would also measure the root's depth.
    const std::array ends{camera.ScreenToWorld(onScreen.min),
                          camera.ScreenToWorld({onScreen.max.x, onScreen.max.y, onScreen.min.z})};
    // Drawn on each call, as a diagonal across the measured rectangle.
    Kiln::Graphics::DrawDebugLine(ends[0], ends[1], Kiln::Colors::kGreen);
    return Kiln::Bounds::Around(ends);
}

Kiln::Bounds FocusCameraOnRoot(Kiln::Camera& camera, Kiln::Transform& root, eFocusMethod focusMethod,
                               bool resetOrigin) {
    const Kiln::Bounds bounds = GetRendererBoundsOfRoot(root, true);
    Kiln::Transform& pose = camera.Transform();
    // Set before the size is taken, because the up axis below depends on it. LookAt replaces this
    // rotation at the end.
    pose.SetEulerAngles({35, 45, 0});
    // Keeps just the part of the size that lies along the camera's up axis; the position below is
    // not otherwise affected by the flag.
    const Kiln::Vector3 size = resetOrigin ? glm::dot(bounds.Size(), pose.Up()) * pose.Up() : bounds.Size();
    const float distance = CalculateDistanceToFitScene(camera, size, focusMethod, kFillModifier);
    // Measured from the world origin, not from the root's centre. A distance of 5 gives (-5, 5,
    // 5), about 8.66 from the origin.
    pose.SetPosition({-distance, distance, distance});
    pose.LookAt(bounds.Center());
    return bounds;
}

Kiln::Bounds FocusCameraOnRootOriginal(Kiln::Camera& camera, Kiln::Transform& root, eFocusMethod focusMethod) {
    const Kiln::Bounds bounds = GetRendererBoundsOfRoot(root, true);
    camera.Transform().SetPosition(
        Kiln::Vector3(CalculateDistanceToFitScene(camera, bounds.Size(), focusMethod, kFillModifier)));
    camera.Transform().LookAt(bounds.Center());
    return bounds;
}

Kiln::Bounds FocusCameraOnRootProjected(Kiln::Camera& camera, Kiln::Transform& root, eFocusMethod /*focusMethod*/) {
    const Kiln::Bounds bounds = GetRendererBoundsOfRoot(root, true);
    // Measured from the camera's present pose, without standing back first, so the root should
    // already be in front of it.
    const Kiln::Bounds projected = ProjectBoundsToScreenSpace(camera, bounds);
    StandBackFrom(camera, projected.Center(),
                  CalculateDistanceToFitScene(camera, projected.Size(), eFocusMethod::AxisY, 0.5f));
    return bounds;
}

}  // namespace TarvanicStudios::Features::CameraMethods::CameraBounds
