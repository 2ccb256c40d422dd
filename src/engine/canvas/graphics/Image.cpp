/*
 * Turns an image's fields and its sprite into an icon, a box or quads for the painter. `Paint`
 * tries the icon first, then the box, the one path that carries radius, border and softness, and
 * otherwise passes the result of `BuildQuads` on. Sliced and tiled images are cut along each axis
 * by `Strips` and crossed by `Cells`; the other types go through `Fitted`, which applies aspect
 * and margins. Fills are worked out in a unit square, so that the same part can be taken of the
 * area and of the texture coordinates.
 */
#include "engine/canvas/graphics/Image.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Kiln {
namespace {

using Quads = std::vector<Painter::Quad>;
using FillMethod = Image::FillMethod;

constexpr float kLeastFill = 0.001F;
constexpr float kMostTiles = 16250;

/// A stretch along one axis, and the texture coordinates that it shows.
struct Strip {
    float from;
    float to;
    float uvFrom;
    float uvTo;
    bool isInner;
};

/// The sum of left and right, and of bottom and top.
Vector2 Across(const Vector4& sides) {
    return {sides.x + sides.z, sides.y + sides.w};
}

/// The two borders, which shrink when they do not fit, and the part between them, in tiles unless `tile` is 0.
std::vector<Strip> Strips(const Sprite& sprite, float pixelsPerUnit, const Rect& area, int axis, float tile) {
    const Vector2 pixels{sprite.border[axis], sprite.border[axis + 2]};
    const Vector2 margin{sprite.margins[axis], sprite.margins[axis + 2]};
    // A margin wider than the border takes its place, so the inner part never begins inside the
    // transparent edge.
    Vector2 border = glm::max(pixels, margin) / pixelsPerUnit;
    if (border.x + border.y > area.Size()[axis]) border *= area.Size()[axis] / (border.x + border.y);
    // The texture holds the sprite without its margins, so they are left out here and from the
    // border below. With a border of 10, a left margin of 4 and 100 drawn pixels, the left strip
    // shows 6/100 of the texture. The floor of 1 avoids a division by zero.
    const float drawnPixels = std::max(sprite.Size()[axis] - margin.x - margin.y, 1.0F);
    const Vector2 uvBorder = glm::max(pixels - margin, 0.0F) / drawnPixels * sprite.uv.Size()[axis];
    const Strip whole{area.Min()[axis] + margin.x / pixelsPerUnit, area.Max()[axis] - margin.y / pixelsPerUnit,
                      sprite.uv.Min()[axis], sprite.uv.Max()[axis], false};
    const Strip inner{area.Min()[axis] + border.x, area.Max()[axis] - border.y, whole.uvFrom + uvBorder.x,
                      whole.uvTo - uvBorder.y, true};

    std::vector<Strip> strips{{whole.from, inner.from, whole.uvFrom, inner.uvFrom, false}};
    if (tile <= 0) strips.push_back(inner);
    for (int i = 0; tile > 0 && inner.from + static_cast<float>(i) * tile < inner.to; ++i) {
        const float from = inner.from + static_cast<float>(i) * tile;
        const float to = std::min(from + tile, inner.to);
        // The last tile is cut, not squeezed: from 0 to 25 with a tile of 10, the third strip runs
        // from 20 to 25 and shows half of the inner texture.
        strips.push_back({from, to, inner.uvFrom, Lerp(inner.uvFrom, inner.uvTo, (to - from) / tile), true});
    }
    strips.push_back({inner.to, whole.to, inner.uvTo, whole.uvTo, false});
    // A missing border, or one that shrank below the margin, leaves strips with no or negative
    // length, which must not become quads.
    std::erase_if(strips, [](const Strip& strip) { return strip.to <= strip.from; });
    return strips;
}

Quads Cells(const Sprite& sprite, float pixelsPerUnit, const Rect& area, Vector2 tile, bool fillsCenter) {
    Quads quads;
    const std::vector<Strip> rows = Strips(sprite, pixelsPerUnit, area, 1, tile.y);
    for (const Strip& x : Strips(sprite, pixelsPerUnit, area, 0, tile.x)) {
        for (const Strip& y : rows) {
            // Inner on both axes means the centre. An untiled sprite with four borders gives 9
            // cells, or 8 without it.
            if (x.isInner && y.isInner && !fillsCenter) continue;
            quads.push_back(Painter::MakeQuad(Rect::FromMinMax({x.from, y.from}, {x.to, y.to}),
                                              Rect::FromMinMax({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo})));
        }
    }
    return quads;
}

Vector2 TileSize(const Sprite& sprite, float pixelsPerUnit, const Rect& area, const std::string& objectName) {
    // A sprite that is all border on an axis gets a tile of 0 there, which `Strips` takes as one
    // stretched part and `count` as one tile.
    const Vector2 tile = glm::max(sprite.Size() - Across(sprite.border), 0.0F) / pixelsPerUnit;
    const auto count = [&](int axis) { return tile[axis] > 0 ? std::max(area.Size()[axis] / tile[axis], 1.0F) : 1; };
    const float excess = count(0) * count(1) / kMostTiles;
    if (excess <= 1) return tile;
    Log::Error(
        "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the number "
        "of tiles, convert the Sprite to an Advanced texture, remove the borders, clear the Packing tag and set "
        "the Wrap mode to Repeat.",
        objectName);
    // Both sides grow by the root, so the count falls by the whole excess. Tiles of 4 on 1040 by
    // 1000 make 260 * 250 = 65000, four times the limit; at 8 they make 130 * 125 = 16250.
    return tile * std::sqrt(excess);
}

/// The part of `rect` that a part of the unit square stands for.
Rect PartOf(const Rect& rect, const Rect& part) {
    return Rect::FromMinMax(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
}

Rect StraightFill(const Image& image) {
    const float amount = Clamp01(image.m_FillAmount);
    // Origin 1 fills from the far end: an amount of 0.25 gives the part from 0.75 to 1. Any other
    // origin fills from 0.
    const float start = image.m_FillOrigin == 1 ? 1 - amount : 0;
    return image.m_FillMethod == FillMethod::Horizontal ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
}

/// A fan in the unit square. Angles are in eighths of a turn, counter-clockwise from +x.
struct Fan {
    Vector2 hub;
    // How far the outline lies from the hub along each axis.
    Vector2 reach;
    float start;
    float sweep;
};

Fan FanOf(const Image& image) {
    const int origin = std::clamp(image.m_FillOrigin.Get(), 0, 3);
    const auto turns = static_cast<float>(2 * origin);
    // 6 eighths point straight down, and each further origin turns the start a quarter
    // counter-clockwise. The other methods turn clockwise from +x, hence `-turns`.
    if (image.m_FillMethod == FillMethod::Radial360) return {Vector2{0.5F}, Vector2{0.5F}, 6 + turns, 8};
    if (image.m_FillMethod == FillMethod::Radial90) {
        constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        return {kCorners[origin], Vector2{1}, -turns, 2};
    }
    constexpr Vector2 kMiddles[] = {{0.5F, 0}, {0, 0.5F}, {0.5F, 1}, {1, 0.5F}};
    return {kMiddles[origin], origin % 2 == 0 ? Vector2{0.5F, 1} : Vector2{1, 0.5F}, -turns, 4};
}

/// One quad for each quarter turn that is begun.
Quads RadialFill(const Image& image, const Rect& area, const Rect& uv) {
    const Fan fan = FanOf(image);
    // A clockwise fill begins at the far end of the sweep and runs back.
    const float start = image.m_FillClockwise ? fan.start + fan.sweep : fan.start;
    const float filled = fan.sweep * Clamp01(image.m_FillAmount);
    const auto at = [&](Vector2 unit) {
        return Painter::Corner{area.Min() + unit * area.Size(), uv.Min() + unit * uv.Size()};
    };
    const auto rim = [&](float swept) {
        const float angle = (start + (image.m_FillClockwise ? -1 : 1) * std::min(swept, filled)) * kPi / 4;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component moves the point from the circle onto the square, and
        // `reach` stretches that to the rectangle. Odd eighths land on its corners, so straight
        // lines between the eighths follow the outline.
        return at(fan.hub + fan.reach * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    Quads quads;
    // Steps past `filled` collapse onto its end. A full-circle fill of 0.3 sweeps 2.4 eighths: one
    // whole quad for 0 to 2, and one whose last two corners both lie at 2.4.
    for (float swept = 0; swept < filled; swept += 2)
        quads.push_back({at(fan.hub), rim(swept), rim(swept + 1), rim(swept + 2)});
    return quads;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::From(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{std::move(texture)});
}

std::shared_ptr<Sprite> Sprite::FromIcon(std::string name) {
    return std::make_shared<Sprite>(Sprite{.icon = std::move(name)});
}

Vector2 Sprite::Size() const {
    // The absolute value keeps the size positive when the texture coordinates run backwards to
    // mirror the picture. Without a texture, as for an icon, the size is zero.
    return texture ? Vector2{texture->Size()} * glm::abs(uv.Size()) + Across(margins) : Vector2{};
}

void Image::Paint(Painter& painter, const Rect& area, const Color& color) {
    const Sprite* sprite = ShownSprite();
    if (sprite && !sprite->icon.empty()) {
        painter.DrawIcon(sprite->icon, area, color);
        return;
    }
    const std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
    // This and `BuildQuads` rely on the straight methods coming before the radial ones in
    // `FillMethod`.
    const bool isStraight = m_Type == Type::Filled && m_FillMethod <= FillMethod::Vertical;
    const bool isBox = m_Type == Type::Simple || isStraight || (!sprite && m_Type != Type::Filled);
    // `DrawBox` takes no material, so an image with one is drawn as quads, without radius, border
    // or softness.
    if (!isBox || m_Material) {
        painter.DrawQuads(BuildQuads(sprite, area), color, texture, m_Material);
        return;
    }
    const Rect part = isStraight ? StraightFill(*this) : Rect{0, 0, 1, 1};
    painter.DrawBox(PartOf(Fitted(sprite, area), part), color,
                    {m_CornerRadius, m_BorderWidth, m_Softness, texture, sprite ? PartOf(sprite->uv, part) : part});
}

LayoutSizes Image::Sizes(Axis axis) const {
    const Sprite* sprite = ShownSprite();
    if (!sprite) return {};
    // The centre of a sliced or tiled image can have any size, so just the borders are asked for.
    const Vector2 pixels = m_Type == Type::Sliced || m_Type == Type::Tiled ? Across(sprite->border) : sprite->Size();
    return {0, pixels[static_cast<int>(axis)] / PixelsPerUnit(sprite), -1};
}

float Image::PixelsPerUnit(const Sprite* sprite) const {
    const auto* canvas = Transform().Root().Object().GetComponent<Canvas>();
    // A sprite at 200 on a canvas at 100 has 2 pixels to a unit, so 64 pixels ask for 32 units.
    return (sprite ? sprite->pixelsPerUnit : 100) / (canvas ? canvas->m_ReferencePixelsPerUnit.Get() : 100);
}

Quads Image::BuildQuads(const Sprite* sprite, const Rect& area) const {
    if (area.IsEmpty()) return {};
    if (sprite && (m_Type == Type::Tiled || m_Type == Type::Sliced)) {
        const float scale = PixelsPerUnit(sprite);
        // The empty tile stretches the centre. Without borders the centre is the whole sprite, so
        // it is drawn whatever `m_FillCenter` says.
        if (m_Type == Type::Sliced) return Cells(*sprite, scale, area, {}, m_FillCenter || sprite->border == Vector4{});
        return Cells(*sprite, scale, area, TileSize(*sprite, scale, area, Name()), m_FillCenter);
    }
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    const Rect fitted = Fitted(sprite, area);
    if (m_Type != Type::Filled) return {Painter::MakeQuad(fitted, uv)};
    if (m_FillAmount < kLeastFill) return {};
    if (m_FillMethod > FillMethod::Vertical) return RadialFill(*this, fitted, uv);
    return {Painter::MakeQuad(PartOf(fitted, StraightFill(*this)), PartOf(uv, StraightFill(*this)))};
}

Rect Image::Fitted(const Sprite* sprite, const Rect& area) const {
    const Vector2 native = sprite ? sprite->Size() : Vector2{};
    if (native.x <= 0 || native.y <= 0) return area;
    const Vector2 size =
        m_PreserveAspect ? native * std::min(area.width / native.x, area.height / native.y) : area.Size();
    // The pivot shares out the room that is left: 100 by 50 in a square of 200 becomes 200 by 100,
    // and a pivot of 0.5 puts 50 below it.
    const Vector2 corner = area.Min() + (area.Size() - size) * Frame().Pivot();
    // Margins scale with the drawn size and are cut off last, so the aspect is that of the sprite
    // with its margins.
    const Vector4 margins = sprite->margins * Vector4{size / native, size / native};
    return Rect::FromMinMax(corner + Vector2{margins.x, margins.y}, corner + size - Vector2{margins.z, margins.w});
}

void RawImage::Paint(Painter& painter, const Rect& area, const Color& color) {
    painter.DrawBox(area, color, {.radius = m_CornerRadius, .texture = m_Texture, .uv = m_Uv});
}

void Icon::Paint(Painter& painter, const Rect& area, const Color& color) {
    painter.DrawIcon(m_Icon.Get(), area, color);
}

}  // namespace Kiln
