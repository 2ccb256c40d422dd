#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderLists.h"
#include "engine/scene/Scene.h"

namespace Kiln::RenderSystem {
namespace {

constexpr int kPoolIdleFrames = 8;

/// The cameras' finished picture, as the screen held it before the canvases and the overlay covered it.
Static<std::unique_ptr<RenderTexture>> s_Picture;

/// Copies between the screen and the kept picture, pixel for pixel.
void CopyPicture(bool toScreen) {
    const Vector2Int size = (*s_Picture)->Size();
    Graphics::SetTarget(nullptr);  // and no scissor, which would clip the copy
    (*s_Picture)->BindAsTarget();
    glBindFramebuffer(toScreen ? GL_DRAW_FRAMEBUFFER : GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Graphics::SetTarget(nullptr);
}

std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Camera*> cameras = FindComponents<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    std::ranges::stable_sort(cameras, {}, &Camera::m_Depth);
    return {cameras.begin(), cameras.end()};
}

Bitmap RenderEnlarged(int factor) {
    const auto picture = RenderTexture::Temporary(Graphics::SizeOf(nullptr) * factor, {.depth = true});
    Graphics::SetTarget(picture.get());
    Graphics::Clear(Colors::kBlack);
    for (Camera* camera : CamerasInOrder()) {
        if (!camera || camera->m_Target) continue;
        camera->m_Target = picture;
        camera->Render();
        camera->m_Target = nullptr;
    }
    return picture->ReadPixels();
}

}  // namespace

void RenderCameras() {
    Graphics::SetTarget(nullptr);
    Graphics::Clear(Colors::kBlack);
    for (Camera* camera : CamerasInOrder()) {
        if (camera) camera->Render();
    }
    const Vector2Int size = Graphics::SizeOf(nullptr);
    if (!*s_Picture || (*s_Picture)->Size() != size) *s_Picture = std::make_unique<RenderTexture>(size);
    CopyPicture(false);
}

bool ShowCameras() {
    if (!*s_Picture || (*s_Picture)->Size() != Graphics::SizeOf(nullptr)) return false;
    CopyPicture(true);
    return true;
}

void FinishFrame(bool drawn) {
    RenderLists& lists = RenderLists::Get();
    if (drawn) {
        for (const RenderLists::Capture& capture : std::exchange(lists.m_Captures, {})) {
            Guarded(
                [&] { capture.done(capture.factor > 1 ? RenderEnlarged(capture.factor) : Graphics::ReadScreen()); });
        }
    }
    if (std::erase_if(lists.m_DebugLines, [](const RenderLists::DebugLine& line) { return line.until <= Time::Now(); }))
        RequestRedraw();
    // Only drawing uses the pool, so only a drawn frame can tell what it no longer needs.
    if (drawn) RenderTexture::TrimPool(kPoolIdleFrames);
}

}  // namespace Kiln::RenderSystem
