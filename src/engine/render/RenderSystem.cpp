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

/// The cameras' finished picture, as the screen held it before the canvases and the overlay covered it, and the
/// screen as it was last shown, since what the window holds after a swap is undefined.
Static<std::unique_ptr<RenderTexture>> s_Picture;
Static<std::unique_ptr<RenderTexture>> s_Screen;

Rect WholeScreen() {
    return Rect::FromMinMax({}, Vector2{Graphics::SizeOf(nullptr)});
}

bool IsKept(const std::unique_ptr<RenderTexture>& kept) {
    return kept && kept->Size() == Graphics::SizeOf(nullptr);
}

/// Copies these pixels between the screen and what is kept of it.
void Copy(RenderTexture& kept, const Rect& pixels, bool toScreen) {
    const Vector2Int low = pixels.Min();
    const Vector2Int high = pixels.Max();
    Graphics::SetTarget(nullptr);  // and no scissor, which would clip the copy
    kept.BindAsTarget();
    glBindFramebuffer(toScreen ? GL_DRAW_FRAMEBUFFER : GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Graphics::SetTarget(nullptr);
}

/// From the screen, which keeps it whole when none of its size is kept yet.
void Keep(std::unique_ptr<RenderTexture>& kept, const Rect& pixels) {
    const bool isNew = !IsKept(kept);
    if (isNew) kept = std::make_unique<RenderTexture>(Graphics::SizeOf(nullptr));
    Copy(*kept, isNew ? WholeScreen() : pixels, false);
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
    Keep(*s_Picture, WholeScreen());
}

bool ShowCameras(const Rect& pixels) {
    if (!IsKept(*s_Picture)) return false;
    Copy(**s_Picture, pixels, true);
    return true;
}

void KeepScreen(const Rect& pixels) {
    if (!pixels.IsEmpty() || !IsKept(*s_Screen)) Keep(*s_Screen, pixels);
}

bool ShowScreen() {
    if (!IsKept(*s_Screen)) return false;
    Copy(**s_Screen, WholeScreen(), true);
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
