/*
 * Turns boxes, points and planes into viewport or clip-space terms, and rebuilds projections for a
 * part of the view or a slanted near plane. The functions keep no state between calls, but
 * SetScissorRect writes the camera's viewport and the oblique functions overwrite the projection
 * handed to them. A plane from CameraSpacePlane is in the space that the oblique functions expect.
 * Clip depth is taken to run from -w at the near plane to w at the far one.
 */
#include "presentation/camera/CameraViewport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_access.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace TarvanicStudios::Features::CameraMethods::CameraViewport {
namespace {

// GetScissorMatrix divides by the size, so a zero side becomes one pixel, 1/1920 on a screen 1920
// wide. Only an exact zero is replaced.
Kiln::Rect AtLeastOnePixel(Kiln::Rect unitRect) {
    if (unitRect.width == 0) unitRect.width = 1 / Kiln::Screen::Size().x;
    if (unitRect.height == 0) unitRect.height = 1 / Kiln::Screen::Size().y;
    return unitRect;
}

/// Scaled so that the far corner of the frustum opposite the plane keeps its depth.
Kiln::Vector4 ScaledClipPlane(const Kiln::Matrix4& projection, const Kiln::Vector4& plane) {
    // The corner projects to depth 1 with w 1, and its dot product with the scaled plane is 2.
    // Subtracting the w row gives 2 - 1 = 1, still the far depth, while a point on the plane gets
    // 0 - w, the near depth.
    const Kiln::Vector4 corner = glm::inverse(projection) * Kiln::Vector4(Sgn(plane.x), Sgn(plane.y), 1, 1);
    return plane * (2 / glm::dot(plane, corner));
}

// The tangent of the half angle scales with the side, not the angle itself: 90 degrees at a ratio
// of 9/16 gives about 58.7 degrees, not 50.6.
float ConvertFieldOfView(float degrees, float sideRatio) {
    return glm::degrees(2 * std::atan(sideRatio * std::tan(glm::radians(degrees) / 2)));
}

}  // namespace

Kiln::Rect BoundsClippedToViewportRect(const Kiln::Camera& camera, const Kiln::Bounds& bounds, bool /*log*/,
                                       bool& wasClipped, bool pixelClamp) {
    // Each face is walked around its outline, with one bit of the index changing per step. Only
    // the debug lines depend on this order.
    constexpr std::array kAroundBothFaces{0, 1, 3, 2, 4, 5, 7, 6};
    std::array<Kiln::Vector3, 8> inWorld, inViewport;
    for (int i = 0; i < 8; ++i) {
        Kiln::Vector3 local = camera.Transform().InverseTransformPoint(bounds.Corner(kAroundBothFaces[i]));
        // Corners behind the camera would project mirrored, so they are first pressed onto the
        // near plane.
        local.z = std::max(local.z, camera.m_Near.Get());
        inWorld[i] = camera.Transform().TransformPoint(local);
        inViewport[i] = camera.WorldToViewport(inWorld[i]);
    }
    // The index wraps within its own face: 3 joins back to 0, and 7 to 4.
    for (int i = 0; i < 8; ++i)
        Kiln::Graphics::DrawDebugLine(inWorld[i], inWorld[i / 4 * 4 + (i + 1) % 4], Kiln::Colors::kWhite);

    const Kiln::Bounds covered = Kiln::Bounds::Around(inViewport);
    Kiln::Vector2 min = covered.min, max = covered.max;
    if (pixelClamp) {
        const Kiln::Vector2 pixels = Kiln::Screen::Size();
        // With pixel positions 100.7 to 200.3 this gives 99 to 201. It runs before the clipping,
        // so a box that starts exactly at 0 moves to -1 pixel and counts as clipped.
        min = glm::trunc(min * pixels - 1.f) / pixels;
        max = glm::trunc(max * pixels + 1.f) / pixels;
    }
    const auto clip = [&](float value, float edge) {
        const bool outside = value < 0 || value > 1;
        wasClipped |= outside;
        return outside ? edge : value;
    };
    return Kiln::Rect::FromMinMax({clip(min.x, 0), clip(min.y, 0)}, {clip(max.x, 1), clip(max.y, 1)});
}

Kiln::Matrix4 GetScissorMatrix(const Kiln::Matrix4& projection, const Kiln::Rect& unitRect) {
    const Kiln::Rect rect = AtLeastOnePixel(unitRect);
    // For the right half of the view, x 0.5 and width 0.5, the zoom is 2 and the shift 2 - 1 - 2 *
    // 0.5 * 2 = -1, so clip x from 0 to 1 spreads over -1 to 1.
    const Kiln::Vector2 zoom = 1.f / rect.Size();
    return Kiln::Compose({zoom - 1.f - 2.f * rect.Min() * zoom, 0}, {}, {zoom, 1}) * projection;
}

Kiln::Matrix4 SetScissorRect(Kiln::Camera& camera, const Kiln::Rect& unitRect) {
    const Kiln::Matrix4 wholeView = camera.Projection();  // before the viewport changes its aspect
    camera.m_Viewport = AtLeastOnePixel(unitRect);
    return GetScissorMatrix(wholeView, unitRect);
}

Kiln::Vector4 CameraSpacePlane(const Kiln::Camera& camera, const Kiln::Vector3& position, const Kiln::Vector3& normal,
                               float sideSign, float clipPlaneOffset) {
    const Kiln::Matrix4 view = camera.WorldToCamera();
    const Kiln::Vector3 point = Kiln::MultiplyPoint(view, position + normal * clipPlaneOffset);
    // The sign is applied before the distance term is worked out, so a flipped plane still passes
    // through the same point.
    const Kiln::Vector3 facing = Kiln::Normalized(Kiln::MultiplyVector(view, normal)) * sideSign;
    return {facing, -glm::dot(point, facing)};
}

void CalculateObliqueMatrixOrtho(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane) {
    // The w row of an orthographic projection is (0, 0, 0, 1), so it is written out here; a
    // perspective one needs the overload below.
    projection = glm::row(projection, 2, ScaledClipPlane(projection, clipPlane) - Kiln::Vector4(0, 0, 0, 1));
}

void CalculateObliqueMatrixOrthoOrPerspective(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane) {
    // Only the depth row changes, so points keep their place on the screen.
    projection = glm::row(projection, 2, ScaledClipPlane(projection, clipPlane) - glm::row(projection, 3));
}

void CalculateObliqueMatrixOrthoOrPerspective(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane, float pz,
                                              float n, float f) {
    CalculateObliqueMatrixOrthoOrPerspective(projection, clipPlane);
    // Needs a `pz` other than 0. With n 1, f 3 and pz 1 the term grows by 6 / 4 = 1.5.
    projection[2][2] += 2 * f * n / ((n + f) * pz * pz);
}

void CalculateObliqueMatrixOrthoOrPerspective(Kiln::Matrix4& projection, const Kiln::Vector4& clipPlane,
                                              const Kiln::Camera& camera, float /*depthOffset*/,
                                              float overallDistanceFromCamera) {
    const float n = camera.m_Near, f = camera.m_Far;
    CalculateObliqueMatrixOrthoOrPerspective(projection, clipPlane,
                                             GetDepthBufferValueForPosition(overallDistanceFromCamera, n, f), n, f);
}

float GetDepthBufferValueForPosition(float z, float n, float f) {
    // Depth is not linear in distance: with n 1 and f 10, a z of 2 already gives 0.56.
    return (n + f) / (2 * (f - n)) - n * f / (z * (f - n)) + 0.5f;
}

float GetDepthBufferValueForPosition(const Kiln::Matrix4& worldToProjection, const Kiln::Vector3& point) {
    // This scale ignores the clip distances: a depth of 4 gives 1 - 1/4 = 0.75.
    return 1 - WorldToViewPort(worldToProjection, point).z;
}

Kiln::Vector3 WorldToViewPort(const Kiln::Matrix4& worldToProjection, const Kiln::Vector3& point) {
    // Clip x 2 with w 4 becomes 0.5 * 0.5 + 0.5 = 0.75. A negative z in the result marks a point
    // behind the camera.
    const Kiln::Vector4 clip = worldToProjection * Kiln::Vector4(point, 1);
    return {Kiln::Vector2(clip) / clip.w * 0.5f + 0.5f, 1 / clip.w};
}

Kiln::Vector3 WorldToScreen(const Kiln::Matrix4& worldToProjection, const Kiln::Vector3& point, float renderWidth,
                            float renderHeight) {
    return WorldToViewPort(worldToProjection, point) * Kiln::Vector3(renderWidth, renderHeight, 1);
}

void CalculateFrustumPlanes(std::span<Kiln::Plane> planes, const Kiln::Matrix4& worldToProjection) {
    if (planes.data() == nullptr) throw std::invalid_argument("planes is null");
    if (planes.size() < 6) throw std::invalid_argument("planes: Output array must be at least 6 in length.");
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x <= w, so w + x and w - x are the left and right planes;
        // rows 1 and 2 give the other pairs.
        const Kiln::Vector4 axis = glm::row(worldToProjection, i / 2);
        const Kiln::Vector4 plane = glm::row(worldToProjection, 3) + (i % 2 == 0 ? axis : -axis);
        // Dividing by the normal's length makes the plane equation yield real distances.
        const float length = glm::length(Kiln::Vector3(plane));
        planes[i] = {Kiln::Vector3(plane) / length, plane.w / length};
    }
}

float Sgn(float a) {
    // Zero stays 0, so ScaledClipPlane takes the middle of an axis along which the plane does not
    // lean.
    return glm::sign(a);
}

float FieldOfView_ConvertHorizontalToVertical(float horizontal) {
    return ConvertFieldOfView(horizontal, Kiln::Screen::Size().y / Kiln::Screen::Size().x);
}

float FieldOfView_ConvertVerticalToHorizontal(float vertical) {
    return ConvertFieldOfView(vertical, Kiln::Screen::Size().x / Kiln::Screen::Size().y);
}

}  // namespace TarvanicStudios::Features::CameraMethods::CameraViewport
