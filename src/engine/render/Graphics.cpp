/*
 * Sets targets and GL state, and draws blits and lines. A null target means the screen, which is
 * either the texture given to `SetScreenTarget` or the default framebuffer. Blits all pass through
 * `BlitInto`, which binds the target, applies the material and then draws. Debug lines and
 * captures are only queued in `RenderLists` here, with a request for a frame that will deal with
 * them.
 */
#include "engine/render/Graphics.h"

#include <numeric>

#include <GLES3/gl3.h>

#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderLists.h"

namespace Kiln::Graphics {
namespace {

// Starts at -1 so that a frame count of 0 does not read as kept off screen.
Static<int> s_OffScreenFrame{-1};
Static<RenderTexture*> s_ScreenTarget;

/// The screen's target, unless it no longer fits the screen.
RenderTexture* ScreenTarget() {
    RenderTexture* target = *s_ScreenTarget;
    // After the screen changes size, drawing falls back to the default framebuffer until a target
    // of the new size is set.
    return target && target->Size() == SizeOf(nullptr) ? target : nullptr;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

Rect WholeOf(const RenderTexture* target) {
    return Rect::FromMinMax({}, SizeOf(target));
}

void BlitInto(const Rect& viewport, const std::shared_ptr<Texture>& source, RenderTexture* target,
              const Material& material, int pass) {
    SetTarget(target, viewport);
    const Program& program = material.Apply(pass);
    program.Set(RenderSettings::Get().globals);
    program.Set("_MainTex", source);
    // Holds one texel's size and then the whole size: 200 by 100 gives (0.005, 0.01, 200, 100).
    if (source) program.Set("_MainTex_TexelSize", Vector4{1.0F / Vector2{source->Size()}, source->Size()});
    DrawFullScreen();
    // Only a target that was passed in is resolved here; the texture standing in for a null target
    // is not.
    if (target) target->Resolve();
}

}  // namespace

Vector2Int SizeOf(const RenderTexture* target) {
    return target ? target->Size() : Vector2Int{Screen::Width(), Screen::Height()};
}

// The pointer is kept without ownership and read by later calls, so it must be replaced or set to
// null before the texture is destroyed.
void SetScreenTarget(RenderTexture* target) {
    *s_ScreenTarget = target;
}

void SetTarget(RenderTexture* target) {
    SetTarget(target, WholeOf(target));
}

void SetTarget(RenderTexture* target, const Rect& viewport) {
    if (RenderTexture* drawn = target ? target : ScreenTarget()) {
        drawn->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Vector2Int origin = viewport.Min();
    const Vector2Int size = viewport.Size();
    glViewport(origin.x, origin.y, size.x, size.y);
    // `glClear` ignores the viewport but obeys the scissor, so without this clearing part of a
    // target would wipe all of it.
    glScissor(origin.x, origin.y, size.x, size.y);
    Switch(GL_SCISSOR_TEST, viewport != WholeOf(target));
}

void SetState(const DrawState& state) {
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // With `Blend::Alpha` a source alpha of 0.25 mixes a quarter of the source with three quarters
    // of what is there; other blends add the source colour unscaled. The alpha channel has its own
    // factors so that coverage builds up: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(state.blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depthTest);
    // Equal depth passes, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cullBackFaces);
}

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // `glClear` skips the depth buffer while depth writes are off, as a preceding `SetState` may
    // have left them. They stay on afterwards.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// One triangle without a vertex array: the vertex shader has to place the three corners itself and
// make them cover the viewport. Blending stays as the caller set it, while depth test and culling
// are left off.
void DrawFullScreen() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Blit(const std::shared_ptr<Texture>& source, RenderTexture* target, const Material& material, int pass) {
    BlitInto(WholeOf(target), source, target, material, pass);
}

void Blit(const std::shared_ptr<Texture>& source, RenderTexture* target) {
    Blit(source, target, WholeOf(target));
}

void Blit(const std::shared_ptr<Texture>& source, RenderTexture* target, const Rect& viewport) {
    BlitInto(viewport, source, target, Material{Shader::Load("copy")}, 0);
}

// Takes the points in pairs, so four points give two separate lines, 0 to 1 and 2 to 3. The mesh
// lives only for this call; lines drawn repeatedly are better kept in a `Mesh` for the other
// overload.
void DrawLines(std::span<const Vector3> points, const Color& color, const Material& material) {
    std::vector<int> indices(points.size());
    std::iota(indices.begin(), indices.end(), 0);
    Mesh lines;
    lines.SetVertices({points.begin(), points.end()});
    lines.SetIndices(std::move(indices), Mesh::Topology::Lines);
    DrawLines(lines, color, material);
}

void DrawLines(const Mesh& lines, const Color& color, const Material& material) {
    const Program& program = material.Apply();
    program.Set(RenderSettings::Get().globals);
    // Set after the material is applied, so that this colour takes the place of the material's
    // own.
    program.Set("_Color", color);
    // OpenGL ES guarantees only a width of 1, and clamps this where wider lines are not supported.
    glLineWidth(2);
    lines.Draw();
}

void DrawDebugLine(const Vector3& from, const Vector3& to, const Color& color, float seconds, bool depthTest) {
    // Stores the time at which the line expires, not its duration.
    RenderLists::Get().m_DebugLines.push_back({from, to, color, Time::Now() + seconds, depthTest});
    RequestRedraw();
}

Bitmap ReadScreen() {
    Redraw::EnsureScreenDrawn();  // a frame whose drawing is spared has yet to draw the screen
    Bitmap bitmap{Screen::Width(), Screen::Height()};
    if (RenderTexture* target = ScreenTarget()) {
        bitmap = target->ReadPixels();
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    }
    // Blending can leave any alpha in the picture, so it is made opaque.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += Bitmap::kChannels) bitmap.rgba[alpha] = 255;
    return bitmap;
}

void CaptureScreen(int factor, std::function<void(const Bitmap&)> done) {
    // `done` is not called here but kept in the queue, so whatever it refers to has to live until
    // the capture is made.
    RenderLists::Get().m_Captures.push_back({factor, std::move(done)});
    Redraw::RequestShowing();  // the screen as shown, or the cameras drawn again at their own size for a larger one
}

void KeepFrameOffScreen() {
    *s_OffScreenFrame = Time::FrameCount();
}

// The mark holds for a single frame: once the frame count moves on it no longer matches, so
// nothing has to clear it.
bool IsFrameKeptOffScreen() {
    return *s_OffScreenFrame == Time::FrameCount();
}

}  // namespace Kiln::Graphics
