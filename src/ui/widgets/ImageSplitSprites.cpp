/*
 * Builds the quads of a sprite image, adds second texture coordinates when it is plain, and tests
 * presses against the sprite's alpha. Drawing, native size and hit testing all go through
 * ShownSprite, so an override affects each of them.
 */
#include "ui/widgets/ImageSplitSprites.h"

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/platform/Bitmap.h"
#include "ui/widgets/SetPropertyUtility.h"

namespace TarvanicStudios::UI {
namespace {

using Kiln::Painter;
using Kiln::Rect;
using Kiln::Vector2;

// Blends the four nearest pixels, whose centres lie at half coordinates. On a bitmap 4 wide, u =
// 0.5 gives 0.5 * 4 - 0.5 = 1.5, the mean of columns 1 and 2. Neighbours beyond an edge are
// clamped to it.
float SampleAlpha(const Kiln::Bitmap& bitmap, Vector2 uv) {
    const Vector2 last{bitmap.width - 1, bitmap.height - 1};
    const Vector2 point = uv * (last + 1.0F) - 0.5F;
    const auto alpha = [&](float dx, float dy) {
        const Kiln::Vector2Int pixel{glm::clamp(glm::floor(point) + Vector2{dx, dy}, Vector2{}, last)};
        return static_cast<float>(bitmap.At(pixel.x, pixel.y)[3]) / 255;
    };
    const Vector2 t = glm::fract(point);
    return std::lerp(std::lerp(alpha(0, 0), alpha(1, 0), t.x), std::lerp(alpha(0, 1), alpha(1, 1), t.x), t.y);
}

}  // namespace

void ImageSplitSprites::OnCreate() {
    // Methods up to Vertical have the origins 0 and 1, the later ones 0 to 3.
    const int lastOrigin = m_FillMethod <= FillMethod::Vertical ? 1 : 3;
    if (m_FillOrigin < 0 || m_FillOrigin > lastOrigin) m_FillOrigin = 0;
    // Puts the stored amount through the setter's clamp.
    SetFillAmount(m_FillAmount);
}

void ImageSplitSprites::SetSprite(const SpriteHandle& value) {
    if (value == m_Sprite.Get()) return;
    m_Sprite = value;
    Kiln::Layout::MarkDirty();
}

void ImageSplitSprites::Assign(SpriteHandle& field, const SpriteHandle& value) {
    if (!SetPropertyUtility::SetClass(field, value)) return;
    Kiln::RequestRepaint();
    Kiln::Layout::MarkDirty();
}

void ImageSplitSprites::SetFillMethod(FillMethod method) {
    if (method == m_FillMethod) return;
    m_FillMethod = method;
    m_FillOrigin = 0;
}

void ImageSplitSprites::SetNativeSize() {
    if (!ShownSprite()) return;
    Frame().SetAnchorMax(Frame().AnchorMin());
    Frame().SetSizeDelta(ShownSprite()->Size() / pixelsPerUnit());
}

std::vector<Painter::Quad> ImageSplitSprites::BuildMesh(const Rect& area) const {
    if (!ShownSprite()) return {Painter::MakeQuad(area, {0, 0, 1, 1})};
    std::vector<Painter::Quad> quads = BuildQuads(ShownSprite(), area);
    // A sliced image without a border counts as plain too.
    const bool isPlain = m_Type == Type::Simple || (m_Type == Type::Sliced && !hasBorder());
    if (isPlain && m_SpriteAlt && !quads.empty()) {
        const Painter::Quad alternate = Painter::MakeQuad(area, m_SpriteAlt->uv);
        for (std::size_t i = 0; i < alternate.size(); ++i) quads.front()[i].secondUv = alternate[i].uv;
    }
    return quads;
}

void ImageSplitSprites::Paint(Painter& painter, const Rect& area, const Kiln::Color& color) {
    painter.DrawQuads(BuildMesh(area), color, mainTexture(), m_Material);
}

bool ImageSplitSprites::IsHit(Vector2 localPoint) const {
    if (m_AlphaHitTestMinimumThreshold <= 0) return true;
    // No sampled alpha exceeds 1, so such a threshold lets all presses through.
    if (m_AlphaHitTestMinimumThreshold > 1) return false;
    if (!ShownSprite()) return true;
    if (!ShownSprite()->pixels) {
        Kiln::Log::Error(
            "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. The "
            "sprite keeps no copy of its pixels. Also make sure to disable sprite packing for this sprite.");
        return true;
    }
    return SampleAlpha(*ShownSprite()->pixels, TextureCoordinateAt(localPoint)) >= m_AlphaHitTestMinimumThreshold;
}

Vector2 ImageSplitSprites::TextureCoordinateAt(Vector2 localPoint) const {
    Rect area = Frame().LocalRect();
    Rect uv = ShownSprite()->uv;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
        // Corners 0 and 2 of a quad are its opposite ones. A point in none of the quads keeps the
        // whole rectangle and the sprite's full coordinates.
        for (const Painter::Quad& quad : BuildQuads(ShownSprite(), area)) {
            if (!Rect::FromMinMax(quad[0].position, quad[2].position).Contains(localPoint)) continue;
            area = Rect::FromMinMax(quad[0].position, quad[2].position);
            uv = Rect::FromMinMax(quad[0].uv, quad[2].uv);
        }
    }
    // A quarter of the way across an area whose u runs from 0.2 to 0.6, u is 0.2 + 0.25 * 0.4 =
    // 0.3.
    return uv.Min() + (localPoint - area.Min()) / area.Size() * uv.Size();
}

}  // namespace TarvanicStudios::UI
