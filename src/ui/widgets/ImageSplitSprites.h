#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/graphics/Image.h"

namespace TarvanicStudios::UI {

/// An image whose plain quad also carries a second sprite's rectangle, as its second texture coordinates, for a
/// material that combines the two. It can also let presses through where its sprite is transparent.
class ImageSplitSprites : public Kiln::Image {
public:
    using SpriteHandle = std::shared_ptr<Kiln::Sprite>;

    const SpriteHandle& sprite() const { return m_Sprite; }
    const SpriteHandle& spriteAltern() const { return m_SpriteAlt; }
    /// The sprite that is shown: the override, or else the image's own.
    const SpriteHandle& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite.Get(); }
    void SetSprite(const SpriteHandle& value);
    void SetSpriteAltern(const SpriteHandle& value) { Assign(m_SpriteAlt, value); }
    void SetOverrideSprite(const SpriteHandle& value) { Assign(m_OverrideSprite, value); }
    /// A change returns the origin to the method's first.
    void SetFillMethod(FillMethod method);
    void SetFillAmount(float amount) { m_FillAmount = Kiln::Clamp01(amount); }
    float eventAlphaThreshold() const { return 1 - m_AlphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float threshold) { m_AlphaHitTestMinimumThreshold = 1 - threshold; }

    /// Null stands for white.
    std::shared_ptr<Kiln::Texture> mainTexture() const { return ShownSprite() ? ShownSprite()->texture : nullptr; }
    bool hasBorder() const { return ShownSprite() && ShownSprite()->border != Kiln::Vector4{}; }
    float pixelsPerUnit() const { return PixelsPerUnit(ShownSprite()); }
    void SetNativeSize();
    std::vector<Kiln::Painter::Quad> BuildMesh(const Kiln::Rect& area) const;

    void Paint(Kiln::Painter& painter, const Kiln::Rect& area, const Kiln::Color& color) override;
    bool IsHit(Kiln::Vector2 localPoint) const override;

    /// The least alpha of the sprite at which a press hits it.
    float m_AlphaHitTestMinimumThreshold = 0;

private:
    void OnCreate() override;
    const Kiln::Sprite* ShownSprite() const override { return overrideSprite().get(); }

    static void Assign(SpriteHandle& field, const SpriteHandle& value);
    Kiln::Vector2 TextureCoordinateAt(Kiln::Vector2 localPoint) const;

    SpriteHandle m_SpriteAlt;
    SpriteHandle m_OverrideSprite;
};

}  // namespace TarvanicStudios::UI
