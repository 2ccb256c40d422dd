/*
 * Holds a copy of the camera's picture and shows it in place of the scene. In `StaticImager`,
 * Capture lasts for one pass through `Process`, which fills the copy and moves on to Static.
 * `StaticImagerOLD` takes the same steps around the camera's own render, by swapping its target
 * and culling mask. Both compare the copy with the screen's size at every PreCull.
 */
#include "presentation/quality/StaticImager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Orivale3D::DesignStudio::IFX {
namespace {

/// True when it had to make a new texture.
bool MatchScreen(std::shared_ptr<Kiln::RenderTexture>& texture, const Kiln::RenderTextureOptions& options) {
    const Kiln::Vector2Int screen = Kiln::Graphics::SizeOf(nullptr);
    if (texture && texture->Size() == screen) return false;
    texture = std::make_shared<Kiln::RenderTexture>(screen, options);
    texture->m_Name = "StaticScreen";
    return true;
}

}  // namespace

void StaticImager::OnCreate() {
    m_CameraDefaultLayerMask = m_TargetCamera->m_CullingMask;
    m_TargetCamera->PreCull.Subscribe(*this, &StaticImager::InitRenderTexture);
    InitRenderTexture();
}

void StaticImager::InitRenderTexture() {
    // The size check comes first so that the texture is made in every mode. A new one holds no
    // picture yet, so a frozen view must be captured again.
    if (MatchScreen(m_StaticScreen, {}) && Mode() == eCaptureStaticScreen::Static) {
        SwitchMode(eCaptureStaticScreen::Capture, "InitRenderTexture");
    }
}

void StaticImager::SwitchMode(eCaptureStaticScreen mode, std::string_view /*caller*/) {
    using enum eCaptureStaticScreen;
    const bool rendersScene = mode == Normal || mode == Capture;
    m_TargetCamera->m_CullingMask = rendersScene ? m_CameraDefaultLayerMask : m_CameraUICullingMask;
    // Static and Crossfade leave the enabled state alone: after Capture the component stays on,
    // and `Process` can go on showing the copy.
    if (rendersScene) SetEnabled(mode == Capture);
    if (mode == Crossfade && m_StaticBlendMaterial) {
        // A resize replaces the texture object, so the material is given the current one at each
        // cross-fade.
        m_StaticBlendMaterial->Set("_Snapshot", std::shared_ptr<Kiln::Texture>{m_StaticScreen});
        m_StaticBlendMaterial->Set("_CrossFade", 0.0F);
    }
    m_CaptureStaticScreenMode = mode;
}

void StaticImager::ToggleCaptureMode() {
    using enum eCaptureStaticScreen;
    // A toggle during Capture or Crossfade is ignored, so a second call cannot cancel a capture
    // that is still pending.
    if (Mode() == Static || Mode() == Normal) SwitchMode(Mode() == Static ? Normal : Capture, "ToggleCaptureMode");
}

void StaticImager::Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) {
    using enum eCaptureStaticScreen;
    if (Mode() == Capture) {
        Kiln::Graphics::Blit(source, m_StaticScreen.get());
        SwitchMode(Static, "Process");
    }
    // A capture has become Static by now, so its own frame is already shown from the copy. Normal
    // and Crossfade pass the source through.
    Kiln::Graphics::Blit(Mode() == Static ? m_StaticScreen : source, destination);
}

void StaticImagerOLD::OnCreate() {
    m_CameraDefaultLayerMask = m_TargetCamera->m_CullingMask;
    m_TargetCamera->PreCull.Subscribe(*this, &StaticImagerOLD::InitRenderTexture);
    m_TargetCamera->Rendered.Subscribe(*this, &StaticImagerOLD::AfterRender);
    InitRenderTexture();
}

void StaticImagerOLD::InitRenderTexture() {
    // Capture counts here too: the camera still targets the old texture and must be pointed at the
    // new one.
    if (MatchScreen(m_StaticScreen, {.depth = true}) && Mode() != eCaptureStaticScreen::Normal) {
        SwitchMode(eCaptureStaticScreen::Capture);
    }
}

void StaticImagerOLD::SwitchMode(eCaptureStaticScreen mode) {
    m_TargetCamera->m_Target = mode == eCaptureStaticScreen::Capture ? m_StaticScreen : nullptr;
    m_TargetCamera->m_CullingMask = mode == eCaptureStaticScreen::Static ? 0 : m_CameraDefaultLayerMask;
    m_CaptureStaticScreenMode = mode;
}

void StaticImagerOLD::OnUpdate() {
    if (Kiln::Input::WasKeyPressed(Kiln::Key::Digit1)) SwitchMode(eCaptureStaticScreen::Normal);
    if (Kiln::Input::WasKeyPressed(Kiln::Key::Digit2)) SwitchMode(eCaptureStaticScreen::Capture);
}

void StaticImagerOLD::AfterRender() {
    // The subscription from `OnCreate` outlasts disabling, hence this check.
    if (!IsActiveAndEnabled()) return;
    // Going to Static also takes the copy off the camera, and the next line then shows it within
    // the same frame.
    if (Mode() == eCaptureStaticScreen::Capture) SwitchMode(eCaptureStaticScreen::Static);
    if (Mode() == eCaptureStaticScreen::Static) Kiln::Graphics::Blit(m_StaticScreen, nullptr);
}

}  // namespace Orivale3D::DesignStudio::IFX
