#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/gl/GlObject.h"
#include "engine/text/GlyphAtlas.h"

namespace Kiln {

class Material;
class RenderTexture;
class TextLayout;
class Texture;

/// A corner of a triangle that `Painter` draws.
struct PaintedVertex {
    Vector2 position;
    /// Both sets of texture coordinates.
    Vector4 uv;
    Color32 color;
    /// From the centre of a box, and its half size, in pixels.
    Vector4 box;
    /// Radius, border, softness, source.
    Vector4 edge;
};

/// What a `Painter` painted onto the screen between `BeginRecording` and `EndRecording`, to be drawn later. Two equal
/// recordings look the same while the pictures and materials that they name have not changed.
struct PaintRecording {
    struct Batch {
        std::size_t first = 0;
        std::size_t count = 0;  ///< 0 clears `clip` to `fill`
        Rect clip;
        Color fill;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        bool operator==(const Batch&) const = default;
    };
    std::vector<Batch> batches;
    std::vector<PaintedVertex> vertices;
    /// False where the glyphs outgrew their page meanwhile, so that the screen must be painted as it is drawn.
    bool complete = true;
    bool operator==(const PaintRecording& other) const;
    /// The whole pixels in which this recording may paint differently from `before`, empty if nowhere; nothing where
    /// that cannot be told, because either is incomplete.
    std::optional<Rect> ChangedSince(const PaintRecording& before) const;
};

/// What `Painter::DrawText` made of a text, kept by whoever paints it again and again, so that a frame in which the
/// text, where and how it is drawn and the glyphs' page are all unchanged copies its corners rather than looking up
/// each glyph.
struct PaintedText {
    std::shared_ptr<const TextLayout> text;
    Vector2 topLeft{};
    Color color;
    glm::mat3 transform{};
    Rect clip;
    std::uint64_t glyphs = 0;
    std::vector<PaintedVertex> vertices;
};

/// Draws flat shapes, pictures and text onto the screen, in as few draw calls as their order allows. y points up.
class Painter {
public:
    struct Corner {
        Vector2 position{};
        Vector2 uv{};
        /// For a material of one's own.
        Vector2 secondUv{};
    };
    /// Bottom left, top left, top right, bottom right.
    using Quad = std::array<Corner, 4>;

    struct BoxStyle {
        float radius = 0;
        /// Above 0 only a border of this width is drawn.
        float border = 0;
        /// The width over which the edge fades, for shadows.
        float softness = 0;
        std::shared_ptr<Texture> texture;
        Rect uv{0, 0, 1, 1};
    };

    Painter();
    static Painter& Get();
    static Quad MakeQuad(const Rect& area, const Rect& uv);

    /// Null is the screen.
    void Begin(RenderTexture* target = nullptr);
    void End();
    /// From the coordinates of what is drawn to pixels.
    void SetTransform(const glm::mat3& transform) { m_Transform = transform; }
    /// In pixels.
    void SetClip(const Rect& clip);
    /// Until it is lifted with nothing, draws on the screen only within these pixels, whatever the clip.
    void LimitTo(std::optional<Rect> pixels) { m_Limit = pixels; }

    /// An anti-aliased rectangle.
    void DrawBox(const Rect& area, const Color& color, const BoxStyle& style);
    /// A null texture is white. A material's shader has the inputs of "canvas.glsl".
    void DrawQuads(std::span<const Quad> quads, const Color& color, const std::shared_ptr<Texture>& texture,
                   const std::shared_ptr<Material>& material = nullptr);
    /// A colour tag replaces `color` but for its alpha.
    void DrawText(const TextLayout& text, Vector2 topLeft, const Color& color);
    /// The same, but adds what `kept` holds where it was made of the same text drawn the same way, and keeps in it
    /// what it adds otherwise.
    void DrawText(const std::shared_ptr<const TextLayout>& text, Vector2 topLeft, const Color& color,
                  PaintedText& kept);
    /// An icon of the icon font, as large as fits.
    void DrawIcon(std::string_view name, const Rect& area, const Color& color);

    /// Since the last `Begin`.
    int DrawCalls() const { return m_DrawCalls; }
    /// Raised whenever the glyphs' page is cleared, which moves every glyph painted before.
    std::uint64_t GlyphGeneration() const { return m_Glyphs.Generation(); }

    using Vertex = PaintedVertex;
    using Recording = PaintRecording;
    enum class Source { Solid, Picture, Glyph };

    /// Onto the screen. The recording to be replaced lends its room.
    void BeginRecording(Recording spare = {});
    Recording EndRecording();
    void Draw(const Recording& recording);

private:
    Vector2 ToScreen(Vector2 point) const { return m_Transform * Vector3{point, 1}; }
    float Scale() const { return glm::length(Vector2{m_Transform[1]}); }
    bool IsUpright() const;
    void Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material);
    /// Returns the quad's vertices, which lie outside any box.
    std::span<Vertex> Add(const Quad& quad, const Color& color, Source source);
    void DrawGlyph(const Font& font, unsigned id, float size, Vector2 pen, const Color& color);
    /// Without a shader, which matters where GL runs on the processor.
    void Fill(const Rect& pixels, const Color& color);
    void Flush();
    void DrawBatch(const Recording::Batch& batch);
    /// Limits drawing to these pixels and to `m_Limit`. False where that leaves none.
    bool Scissor(const Rect& pixels) const;

    glm::mat3 m_Transform{1};
    Vector2 m_TargetSize{};
    Rect m_Clip;
    std::optional<Rect> m_Limit;
    std::shared_ptr<Texture> m_Texture;
    std::shared_ptr<Material> m_Material;
    /// Without and with pictures: a keyword that changed from batch to batch would ask for the cameras' picture.
    std::shared_ptr<Material> m_DefaultMaterial;
    std::shared_ptr<Material> m_PictureMaterial;
    GlyphAtlas m_Glyphs;
    std::vector<Vertex> m_Vertices;
    GlObject m_Layout{GlObject::Kind::VertexArray};
    GlObject m_Buffer{GlObject::Kind::Buffer};
    int m_DrawCalls = 0;
    /// Batches ended or fills made: a run of vertices between two equal counts is in one batch.
    std::uint64_t m_Breaks = 0;
    std::optional<Recording> m_Recording;
    std::size_t m_BatchStart = 0;
};

}  // namespace Kiln
