/*
 * Converts points between world, viewport and screen, keeps the lists of cameras, and hands the
 * drawing to `CameraPass`. Screen points pass through viewport fractions by way of `PixelRect`,
 * and viewport points reach the world through `Projection` and `WorldToCamera`, so the overrides
 * of either matrix take part in the conversions. Enabling and disabling maintain the shared list
 * behind `Enabled`, while `Main` caches its own find.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/scene/Scene.h"

namespace Kiln {
namespace {

Static<Ref<Camera>> s_Main;
Static<std::vector<Camera*>> s_Enabled;

}  // namespace

Camera* Camera::Main() {
    const auto isMain = [](const Camera* camera) {
        return camera && camera->Object().IsActive() && camera->Object().Tag() == kMainTag;
    };
    // The cached camera is tested on each call, and the search runs only when it no longer
    // qualifies. While it does, another camera with the tag is not picked up. Without a match the
    // result is null.
    if (!isMain(*s_Main)) {
        const std::vector<Camera*> cameras = FindComponents<Camera>();
        const auto found = std::ranges::find_if(cameras, isMain);
        *s_Main = found == cameras.end() ? nullptr : *found;
    }
    return *s_Main;
}

Rect Camera::PixelRect() const {
    const Vector2 size = Graphics::SizeOf(m_Target.Get().get());
    // Rounds the edges and not the size, so neighbouring viewports meet without a gap. On a target
    // 101 wide, halves split at 0.5 become 0 to 51 and 51 to 101.
    return Rect::FromMinMax(glm::round(m_Viewport->Min() * size), glm::round(m_Viewport->Max() * size));
}

void Camera::SetPixelRect(const Rect& pixels) {
    const Vector2 size = Graphics::SizeOf(m_Target.Get().get());
    // Stored as fractions, so the rectangle scales with the target: 200 of 800 pixels is 0.25, and
    // becomes 400 when the target grows to 1600.
    m_Viewport = Rect::FromMinMax(pixels.Min() / size, pixels.Max() / size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return m_AspectOverride->value_or(pixels.IsEmpty() ? 1 : pixels.width / pixels.height);
}

Matrix4 Camera::WorldToCamera() const {
    if (m_ViewOverride) return *m_ViewOverride;
    // The z scale of -1 turns the object's +z into GL's -z: a point 5 ahead of the camera gets
    // view z -5. The object's own scale is left out.
    return glm::affineInverse(Compose(Transform().Position(), Transform().Rotation(), {1, 1, -1}));
}

Matrix4 Camera::Projection() const {
    if (m_ProjectionOverride) return *m_ProjectionOverride;
    if (!m_Orthographic)
        return glm::perspective(m_FieldOfView * kDegreesToRadians, Aspect(), m_Near.Get(), m_Far.Get());
    // A size of 5 with an aspect of 1.6 shows 8 units to each side.
    const float halfWidth = m_OrthographicSize * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -m_OrthographicSize.Get(), m_OrthographicSize.Get(), m_Near.Get(),
                      m_Far.Get());
}

Vector3 Camera::WorldToViewport(const Vector3& point) const {
    const Vector4 view = WorldToCamera() * Vector4{point, 1};
    const Vector4 clip = Projection() * view;
    // Division by w gives -1 to 1, which is mapped to 0 to 1. In perspective w is 0 for points
    // level with the camera, where x and y become 0. Points behind it have a negative z.
    return {clip.w == 0 ? Vector2{} : Vector2{clip} / clip.w * 0.5F + 0.5F, -view.z};
}

Vector3 Camera::WorldToScreen(const Vector3& point) const {
    const Vector3 viewport = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2{viewport} * pixels.Size(), viewport.z};
}

Vector3 Camera::ViewportToWorld(const Vector3& point) const {
    const Matrix4 projection = Projection();
    // Undoes the projection's x and y scales only. In perspective the offset grows with distance:
    // at 60 degrees the top edge lies 0.577 up per unit, so 5.77 at a distance of 10. An
    // orthographic offset is the same at any distance.
    const Vector2 offset = (Vector2{point} * 2.0F - 1.0F) / Vector2{projection[0].x, projection[1].y};
    return MultiplyPoint(glm::affineInverse(WorldToCamera()), {offset * (m_Orthographic ? 1 : point.z), -point.z});
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld({(Vector2{point} - pixels.Min()) / pixels.Size(), point.z});
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    // Starts on the near plane and runs through the same pixel 100 units deeper, which gives
    // diverging rays in perspective and parallel ones in orthographic view.
    const Vector3 origin = ScreenToWorld({point, m_Near});
    return {origin, ScreenToWorld({point, m_Near + 100}) - origin};
}

void Camera::Render() {
    // Drawn on demand, into a picture that something may show.
    if (!Redraw::IsDrawing()) RequestRedraw();
    CameraPass{*this}.Run();
}

void Camera::RenderKeepingPicture() {
    if (!Redraw::IsDrawing()) RequestRedraw();
    CameraPass{*this, CameraPass::Keeping::PictureBeforeEffects}.Run();
}

bool Camera::HasImageEffects() const {
    return std::ranges::any_of(Object().GetComponents<ImageEffect>(),
                               [](const ImageEffect* effect) { return effect->IsActiveAndEnabled(); });
}

bool Camera::RunEffectsAgain() {
    return CameraPass{*this}.RunEffectsAgain();
}

const std::vector<Camera*>& Camera::Enabled() {
    return *s_Enabled;
}

void Camera::OnEnable() {
    s_Enabled->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*s_Enabled, this);
    // Lets go of the kept texture, so a camera enabled again has no picture to rerun effects on
    // until a render keeps one.
    m_PictureBeforeEffects.reset();
}

}  // namespace Kiln
