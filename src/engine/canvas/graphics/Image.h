#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/layout/Layout.h"

namespace Kiln {

struct Bitmap;

/// A rectangle of a texture, or an icon of the icon font.
struct Sprite {
    static std::shared_ptr<Sprite> From(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> FromIcon(std::string name);

    /// In the texture's pixels, with the margins.
    Vector2 Size() const;

    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    /// Left, bottom, right, top, in pixels: what a sliced or tiled image does not stretch.
    Vector4 border{};
    /// At 100 a pixel is one canvas unit.
    float pixelsPerUnit = 100;
    /// Shown in place of the texture, as large as fits.
    std::string icon;
    /// Left, bottom, right, top, in pixels: transparent edges that the texture leaves out.
    Vector4 margins{};
    /// A copy of the whole texture, for those who need to read it.
    std::shared_ptr<const Bitmap> pixels;
};

/// A box in a colour, or a sprite.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    void Paint(Painter& painter, const Rect& area, const Color& color) override;
    LayoutSizes Sizes(Axis axis) const override;
    /// The quads that draw this sprite, which may be null, into `area` as the fields ask.
    std::vector<Painter::Quad> BuildQuads(const Sprite* sprite, const Rect& area) const;

    MeasuredValue<std::shared_ptr<Sprite>> m_Sprite;
    PaintedValue<std::shared_ptr<Material>> m_Material;
    MeasuredValue<Type> m_Type = Type::Simple;
    PaintedValue<bool> m_PreserveAspect = false;
    PaintedValue<bool> m_FillCenter = true;

    /// These three shape a simple image and a straight fill. Any radius above half the size gives round ends.
    PaintedValue<float> m_CornerRadius = 0;
    /// Above 0 only a border of this width is drawn.
    PaintedValue<float> m_BorderWidth = 0;
    /// The width over which the edge fades, for shadows.
    PaintedValue<float> m_Softness = 0;

    PaintedValue<FillMethod> m_FillMethod = FillMethod::Radial360;
    PaintedValue<float> m_FillAmount = 1;
    /// Horizontal: left, right. Vertical: bottom, top. 90: the corners clockwise from the bottom left. 180: bottom,
    /// left, top, right. 360: bottom, right, top, left.
    PaintedValue<int> m_FillOrigin = 0;
    PaintedValue<bool> m_FillClockwise = true;

protected:
    virtual const Sprite* ShownSprite() const { return m_Sprite.Get().get(); }
    /// The pixels of the sprite, which may be null, for a unit of this canvas.
    float PixelsPerUnit(const Sprite* sprite) const;

private:
    Rect Fitted(const Sprite* sprite, const Rect& area) const;
};

/// Shows a texture as it is, or a box in its colour while it has none.
class RawImage : public Graphic {
public:
    void Paint(Painter& painter, const Rect& area, const Color& color) override;

    PaintedValue<std::shared_ptr<Texture>> m_Texture;
    PaintedValue<Rect> m_Uv = Rect{0, 0, 1, 1};
    PaintedValue<float> m_CornerRadius = 0;
};

/// An icon of the icon font by its name, such as "undo" or "photo_camera", as large as fits.
class Icon : public Graphic {
public:
    explicit Icon(std::string name = {}) : m_Icon(std::move(name)) { m_RaycastTarget = false; }

    void Paint(Painter& painter, const Rect& area, const Color& color) override;

    PaintedValue<std::string> m_Icon;
};

}  // namespace Kiln
