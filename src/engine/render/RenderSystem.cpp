#include "engine/render/RenderSystem.h"

#include <optional>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/pipeline/RenderLists.h"
#include "engine/scene/Scene.h"

namespace Kiln::RenderSystem {
namespace {

constexpr int kPoolIdleFrames = 8;

struct Kept {
    std::unique_ptr<RenderTexture> picture;  ///< What the cameras draw into, with a depth of its own
    std::unique_ptr<RenderTexture> screen;   ///< The picture with the interface over it
};
Static<Kept> s_Kept;
Static<Kept> s_Aside;
Static<bool> s_IsAside;
Static<std::optional<bool>> s_HasBgra;

Kept& Current() {
    return *s_IsAside ? *s_Aside : *s_Kept;
}

bool FitsScreen(const std::unique_ptr<RenderTexture>& texture) {
    return texture && texture->Size() == Graphics::SizeOf(nullptr);
}

/// That of the window where the device can draw into it: a software renderer then copies the screen to the window as
/// memory, rather than through a shader that costs several milliseconds of processor time a frame.
TextureFormat WindowLayout() {
    if (!s_HasBgra->has_value()) {
        const GraphicsDevice device = GraphicsDevice::Query();
        *s_HasBgra = device.extensions.contains("GL_EXT_texture_format_BGRA8888") &&
                     device.extensions.contains("GL_EXT_texture_storage");
    }
    return **s_HasBgra ? TextureFormat::Bgra8 : TextureFormat::Rgba8;
}

/// False when they had to be made anew.
bool Fit(Kept& kept) {
    if (FitsScreen(kept.picture) && FitsScreen(kept.screen)) return true;
    const Vector2Int size = Graphics::SizeOf(nullptr);
    kept.picture = std::make_unique<RenderTexture>(size, RenderTextureOptions{.depth = true});
    kept.picture->m_Name = "Picture";
    kept.screen = std::make_unique<RenderTexture>(size, RenderTextureOptions{.color = WindowLayout()});
    kept.screen->m_Name = "Screen";
    return false;
}

/// Copies these pixels between two targets; null is the window.
void Copy(RenderTexture& from, RenderTexture* to, const Rect& pixels) {
    const Vector2Int low = pixels.Min();
    const Vector2Int high = pixels.Max();
    if (to) {
        to->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    from.BindForReading();
    glDisable(GL_SCISSOR_TEST);  // which would clip the copy
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ClearPicture() {
    Graphics::SetScreenTarget(Current().picture.get());
    Graphics::SetTarget(nullptr);
    Graphics::Clear(Colors::kBlack);
}

std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Camera*> cameras = FindComponents<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    std::ranges::stable_sort(cameras, {}, &Camera::m_Depth);
    return {cameras.begin(), cameras.end()};
}

Bitmap RenderEnlarged(int factor) {
    const auto picture = RenderTexture::Temporary(Graphics::SizeOf(nullptr) * factor, {.depth = true});
    // Drawn as a frame is, so that what it points elsewhere for the while asks for no frame.
    Redraw::BeginDrawing();
    Graphics::SetTarget(picture.get());
    Graphics::Clear(Colors::kBlack);
    for (Camera* camera : CamerasInOrder()) {
        if (!camera || camera->m_Target) continue;
        camera->m_Target = picture;
        camera->Render();
        camera->m_Target = nullptr;
    }
    Redraw::EndDrawing();
    return picture->ReadPixels();
}

}  // namespace

bool IsScreenKept() {
    const bool kept = Fit(*s_Kept);
    Graphics::SetScreenTarget(s_Kept->screen.get());
    return kept;
}

void DrawCameras() {
    Fit(Current());
    ClearPicture();
    for (Camera* camera : CamerasInOrder()) {
        if (!camera) continue;
        *s_IsAside ? camera->Render() : camera->RenderKeepingPicture();
    }
}

bool RunEffectsAgain() {
    if (!Fit(Current())) {
        DrawCameras();
        return true;
    }
    ClearPicture();
    bool drew = false;
    for (Camera* camera : CamerasInOrder()) {
        if (!camera || camera->RunEffectsAgain()) continue;
        if (camera->m_Target && !camera->HasImageEffects()) continue;  // what it drew into still holds its picture
        camera->RenderKeepingPicture();
        drew = true;
    }
    return drew;
}

void ShowCameras(const Rect& pixels) {
    if (!pixels.IsEmpty()) Copy(*Current().picture, Current().screen.get(), pixels);
}

void BeginInterface() {
    Graphics::SetScreenTarget(Current().screen.get());
}

void Present(const Rect& pixels) {
    if (!pixels.IsEmpty()) Copy(*s_Kept->screen, nullptr, pixels);
}

void DrawAside(bool aside) {
    *s_IsAside = aside;
    if (aside) Fit(*s_Aside);
    Graphics::SetScreenTarget(Current().screen.get());
}

void FinishFrame(bool shown) {
    RenderLists& lists = RenderLists::Get();
    if (shown) {
        for (const RenderLists::Capture& capture : std::exchange(lists.m_Captures, {})) {
            Guarded(
                [&] { capture.done(capture.factor > 1 ? RenderEnlarged(capture.factor) : Graphics::ReadScreen()); });
        }
    }
    if (std::erase_if(lists.m_DebugLines, [](const RenderLists::DebugLine& line) { return line.until <= Time::Now(); }))
        RequestRedraw();
    // Only drawing uses the pool, so only a drawn frame can tell what it no longer needs.
    if (shown) RenderTexture::TrimPool(kPoolIdleFrames);
}

}  // namespace Kiln::RenderSystem
