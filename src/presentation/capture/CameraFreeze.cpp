/*
 * Swaps a camera's live drawing for a stored picture and back, toggled by a key. While frozen the
 * camera still renders, but draws no layers, and a callback copies the picture over its target
 * after each render.
 */
#include "presentation/capture/CameraFreeze.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void CameraFreeze::OnCreate() {
    m_Camera = GetComponent<Kiln::Camera>();
    // Taken once at creation; Thaw returns to these values, whatever the camera had when it froze.
    m_CullingMask = m_Camera->m_CullingMask;
    m_ClearFlag = m_Camera->m_ClearMode;
}

void CameraFreeze::OnUpdate() {
    if (!Kiln::Input::WasKeyPressed(Kiln::Key::F)) return;
    m_Freeze = !m_Freeze;
    m_Freeze ? Freeze() : Thaw();
}

void CameraFreeze::Freeze() {
    // The screen keeps nothing from one frame to the next, so the last picture is held in a texture.
    const auto picture =
        std::make_shared<Kiln::RenderTexture>(m_Camera->PixelRect().Size(), Kiln::RenderTextureOptions{.depth = true});
    const auto target = std::exchange(m_Camera->m_Target, picture);
    // Must come before the mask is emptied, or the picture would hold nothing.
    m_Camera->Render();
    m_Camera->m_Target = target;

    m_Camera->m_ClearMode = Kiln::Camera::ClearMode::Nothing;
    m_Camera->m_CullingMask = 0;
    // The callback shares ownership of the texture, which keeps it alive after Freeze returns.
    m_Camera->Rendered.Subscribe(*this,
                                 [this, picture] { Kiln::Graphics::Blit(picture, m_Camera->m_Target.Get().get()); });
}

void CameraFreeze::Thaw() {
    m_Camera->Rendered.Unsubscribe(*this);
    m_Camera->m_CullingMask = m_CullingMask;
    m_Camera->m_ClearMode = m_ClearFlag;
}
