#include "presentation/effects/PlanarMirror.h"

#include "editor/finish/AtomMaterialManager.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/Scene.h"

using namespace Kiln;

namespace {

/// Bends the near plane onto `plane`, which is in view space (Lengyel's oblique frustum).
Matrix4 ClippedBy(Matrix4 projection, const Vector4& plane) {
    const Vector4 farCorner = glm::inverse(projection) * Vector4{glm::sign(plane.x), glm::sign(plane.y), 1, 1};
    const Vector4 scaled = plane * (2 / glm::dot(plane, farCorner));
    for (int column = 0; column < 4; ++column) projection[column].z = scaled[column] - projection[column].w;
    return projection;
}

bool IsSoftware() {
    static const bool software = GraphicsDevice::Query().IsSoftware();
    return software;
}

// On a mobile device's small screen the design is drawn small, and a thin face in its reflection, such as the side of a
// step between two rows, would break up into dashes without samples of its own. On a desktop the faces are wider, and
// multisampling the reflection would cost much of a frame without a GPU.
constexpr int kSamplesAtRest = 4;

}  // namespace

void PlanarMirror::SetReflectionStrength(float strength) {
    m_ReflectionStrength = strength;
    if (m_Material) m_Material->Set("_ReflectionStrength", strength);
}

void PlanarMirror::OnCreate() {
    m_AtomMaterialManager = FindComponent<TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager>();
    m_Viewer = Camera::Main();
    m_Camera = CreateObject("Mirror Camera", Object()).AddComponent<Camera>();
    m_Camera->m_Background = Colors::kClear;
    m_Camera->SetEnabled(false);
}

void PlanarMirror::OnEnable() {
    SetReflectionStrength(m_ReflectionStrength);
    m_Viewer->PreCull.Subscribe(*this, &PlanarMirror::Reflect);
}

void PlanarMirror::OnDisable() {
    if (m_Viewer) m_Viewer->PreCull.Unsubscribe(*this);
    m_Material->SetKeyword("MIRROR", false);
    m_Material->Set("_ReflectionTex", std::shared_ptr<Texture>{});
    m_Camera->m_Target = nullptr;
}

void PlanarMirror::Reflect() {
    // The ground's material must not sample the picture that is being drawn.
    m_Material->SetKeyword("MIRROR", false);
    if (!m_Surface->IsActive() || m_Viewer->Transform().Position().y <= 0 || m_Viewer->PixelRect().IsEmpty()) return;

    Aim(*m_Viewer);
    SetFlipped(true);
    m_Camera->Render();
    SetFlipped(false);
    m_Material->Set("_ReflectionTex", m_Camera->m_Target.Get());
    m_Material->SetKeyword("MIRROR", true);
}

void PlanarMirror::Aim(const Camera& viewer) {
    const Vector2 picture = viewer.PixelRect().Size();
    const Vector2Int size =
        glm::max(picture * std::min(static_cast<float>(m_TextureSize) / std::max(picture.x, picture.y), 1.0F), 1.0F);
    const Matrix4 view = viewer.WorldToCamera() * Compose({}, {}, {1, -1, 1});
    // Without a GPU, like the screen, not multisampled while the view moves.
    const bool moving = std::exchange(m_LastView, view).value_or(view) != view && IsSoftware();
    const int samples = !moving && Device::Current().IsMobile() ? kSamplesAtRest : 1;
    const bool resampled = std::exchange(m_Samples, samples) != samples;
    if (!m_Camera->m_Target || m_Camera->m_Target->Size() != size || resampled) {
        m_Camera->m_Target =
            std::make_shared<RenderTexture>(size, RenderTextureOptions{.depth = true, .samples = samples});
    }
    m_Camera->m_CullingMask = viewer.m_CullingMask;
    m_Camera->m_ViewOverride = view;
    m_Camera->m_ProjectionOverride =
        ClippedBy(viewer.Projection(), glm::transpose(glm::inverse(view)) * Vector4{kUp, 0.001F});
}

void PlanarMirror::SetFlipped(bool flipped) const {
    if (m_FlipMaterial && m_AtomMaterialManager) m_AtomMaterialManager->FlipReflectionOnCurrentMaterial(flipped);
    if (m_LightSource) m_LightSource->Transform().SetEulerAngles({0, 0, flipped ? 180 : 0});
}
