/*
 * Draws the camera at reduced size by lending it a temporary texture before it renders and
 * stretching that over the screen afterwards. Both steps hang on camera events that are subscribed
 * only while the scalar is enabled. The controller sets the scale and the enabled state, and a
 * user scale above 1 takes precedence over the dynamic one.
 */
#include "presentation/quality/ResolutionScalar.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"

namespace Orivale3D::DesignStudio::IFX {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void ResolutionScalar::OnEnable() {
    m_CameraSource->PreRender.Subscribe(*this, &ResolutionScalar::Redirect);
    m_CameraSource->Rendered.Subscribe(*this, &ResolutionScalar::Present);
}

void ResolutionScalar::OnDisable() {
    if (!m_CameraSource) return;
    // Hands back a texture still on loan if the scalar is disabled between the two events;
    // otherwise the camera would keep drawing into it.
    Present();
    m_CameraSource->PreRender.Unsubscribe(*this);
    m_CameraSource->Rendered.Unsubscribe(*this);
}

void ResolutionScalar::Redirect() {
    if (m_ResolutionDisplayScale <= 1 || m_CameraSource->m_Target) return;
    // At a scale of 1.5, 1920 by 1080 becomes 1280 by 720. The lower bound of 1 below keeps a
    // large scale from giving an empty texture.
    const Kiln::Vector2Int size = m_CameraSource->PixelRect().Size() / m_ResolutionDisplayScale.Get();
    m_TempRenderTexture = Kiln::RenderTexture::Temporary(
        glm::max(size, 1), {.depth = true, .samples = Kiln::QualitySettings::Get().antiAliasing});
    m_TempRenderTexture->m_Name = "RT_ResolutionDisplayScale";
    m_CameraSource->m_Target = m_TempRenderTexture;
}

void ResolutionScalar::Present() {
    if (!m_TempRenderTexture) return;
    // `Redirect` stands aside while a target is set, so one left here would stop the scaling after
    // a single frame.
    m_CameraSource->m_Target = nullptr;
    Kiln::Graphics::Blit(std::exchange(m_TempRenderTexture, nullptr), nullptr);
}

void ResolutionScalarController::OnCreate() {
    m_ResolutionScalar = Kiln::FindComponent<ResolutionScalar>();
}

void ResolutionScalarController::OnEnable() {
    m_ResolutionScalar->m_ResolutionDisplayScale = CustomSettings::Settings().CustomDisplayScale;
    EnableResolutionScalar();
}

void ResolutionScalarController::OnUpdate() {
    if (CustomSettings::Settings().CustomDisplayScale > 1) return;
    // Only a scale that crosses 1 switches the scalar, so that a caller's `DisableResolutionScalar` holds.
    if ((m_DynamicScale > 1) != (m_ResolutionScalar->m_ResolutionDisplayScale > 1)) Apply(m_DynamicScale);
    // A change on one side of 1, such as 1.5 to 2, arrives here without touching the enabled
    // state.
    m_ResolutionScalar->m_ResolutionDisplayScale = m_DynamicScale;
}

void ResolutionScalarController::EnableResolutionScalar() {
    if (m_ResolutionScalar->m_ResolutionDisplayScale > 1) m_ResolutionScalar->SetEnabled(true);
}

void ResolutionScalarController::DisableResolutionScalar() {
    m_ResolutionScalar->SetEnabled(false);
}

void ResolutionScalarController::UpdateCustomDisplayScale() {
    // Replaces any earlier dynamic scale, so that when the user goes from 2 to 1 the next update
    // does not bring an old 1.5 back.
    m_DynamicScale = CustomSettings::Settings().CustomDisplayScale;
    Apply(m_DynamicScale);
}

void ResolutionScalarController::Apply(float scale) {
    m_ResolutionScalar->m_ResolutionDisplayScale = scale;
    m_ResolutionScalar->SetEnabled(scale > 1);
}

}  // namespace Orivale3D::DesignStudio::IFX
