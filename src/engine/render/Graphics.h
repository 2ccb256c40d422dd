#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Kiln {

class Material;
class Mesh;
class RenderTexture;
class Texture;
struct Bitmap;
struct DrawState;

/// Drawing outside a camera's scene pass. A null target is the screen.
namespace Graphics {

Vector2Int SizeOf(const RenderTexture* target);
/// What the screen is while a frame is drawn and after it: a texture of the screen's size that the frame loop copies to
/// the window to show it, or, when null, the window itself.
void SetScreenTarget(RenderTexture* target);
/// Directs drawing into the whole target, or into a pixel rectangle of it.
void SetTarget(RenderTexture* target);
void SetTarget(RenderTexture* target, const Rect& viewport);
void SetState(const DrawState& state);
/// Clears the current viewport.
void Clear(const Color& color);
void ClearDepth();

/// Covers the current viewport with one triangle, for a shader that includes "fullscreen.glsl".
void DrawFullScreen();
/// Draws `source` over the whole target with a pass of the material, which gets `_MainTex` and `_MainTex_TexelSize`.
void Blit(const std::shared_ptr<Texture>& source, RenderTexture* target, const Material& material, int pass = 0);
void Blit(const std::shared_ptr<Texture>& source, RenderTexture* target);
void Blit(const std::shared_ptr<Texture>& source, RenderTexture* target, const Rect& viewport);

/// Segments between consecutive pairs of world points, seen by the camera that is rendering. Call it from that
/// camera's `PostRender`.
void DrawLines(std::span<const Vector3> points, const Color& color, const Material& material);
/// The same for a mesh of line segments in world space that the caller keeps, so that it reaches GL once.
void DrawLines(const Mesh& lines, const Color& color, const Material& material);
/// Shown by the main camera for `seconds`, and for at least one frame.
void DrawDebugLine(const Vector3& from, const Vector3& to, const Color& color, float seconds = 0,
                   bool depthTest = true);

/// The screen as drawn so far. Call it at the end of a frame for the finished picture, which stays until the next
/// frame draws.
Bitmap ReadScreen();
/// Delivers the next finished frame, with the cameras drawn `factor` times as large. Canvases show only at factor 1.
void CaptureScreen(int factor, std::function<void(const Bitmap&)> done);
/// Keeps the frame under way off the screen, which goes on showing the frame before it: for a frame that is set up for
/// a capture. It is drawn, read back and captured all the same, and the next frame is drawn afresh.
void KeepFrameOffScreen();
bool IsFrameKeptOffScreen();

}  // namespace Graphics
}  // namespace Kiln
