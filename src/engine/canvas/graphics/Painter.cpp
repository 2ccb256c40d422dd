/*
 * Collects boxes, quads, glyphs and icons as triangles in screen pixels and joins them into
 * batches for OpenGL. A change of clip, material or picture ends a batch through `Flush`, which
 * draws it at once or, between `BeginRecording` and `EndRecording`, appends it to a recording that
 * `Draw` replays later. `ChangedSince` compares two recordings piece by piece to find the pixels
 * that need painting again. Transform and clip apply to the calls that follow them, and direct
 * drawing must lie between `Begin` and `End`.
 */
#include "engine/canvas/graphics/Painter.h"

#include <cstddef>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/core/Static.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"

namespace Kiln {
namespace {

/// The corners of a quad's two triangles.
constexpr std::array kTriangles{0, 1, 2, 2, 3, 0};

/// From this size on, clearing a box saves more than the break in the batch costs.
constexpr float kLeastClearedPixels = 40000;

Static<Painter> s_Painter;

/// One step of a recording: a quad of a batch, or a batch that clears its clip.
struct Piece {
    const PaintRecording::Batch* batch;
    const PaintedVertex* corners;  ///< Null for a clear
};

// The pieces point into the recording, which must outlive them and stay unchanged. A batch of 12
// vertices gives two pieces, at 0 and 6; a batch with a count of 0 is a clear and gives one.
std::vector<Piece> PiecesOf(const PaintRecording& recording) {
    std::vector<Piece> pieces;
    pieces.reserve(recording.vertices.size() / kTriangles.size() + recording.batches.size());
    for (const PaintRecording::Batch& batch : recording.batches) {
        if (batch.count == 0) pieces.push_back({&batch, nullptr});
        for (std::size_t first = batch.first; first < batch.first + batch.count; first += kTriangles.size()) {
            pieces.push_back({&batch, &recording.vertices[first]});
        }
    }
    return pieces;
}

bool IsSame(const Piece& a, const Piece& b) {
    const PaintRecording::Batch& x = *a.batch;
    const PaintRecording::Batch& y = *b.batch;
    // Textures and materials are the same when they are the same object; their contents are not
    // compared.
    if (x.clip != y.clip || x.texture != y.texture || x.material != y.material ||
        (a.corners == nullptr) != (b.corners == nullptr))
        return false;
    return a.corners ? std::memcmp(a.corners, b.corners, kTriangles.size() * sizeof(PaintedVertex)) == 0
                     : x.fill == y.fill;
}

/// A piece covers no pixel outside its corners and its clip.
Rect BoundsOf(const Piece& piece) {
    if (!piece.corners) return piece.batch->clip;
    Vector2 low = piece.corners[0].position;
    Vector2 high = low;
    for (const PaintedVertex& corner : std::span{piece.corners, kTriangles.size()}) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return Rect::FromMinMax(low, high).Intersection(piece.batch->clip);
}

template <class T>
bool IsSameBits(const T& a, const T& b) {
    // Stricter than `==` for zeros of different sign, while a NaN with the same bits counts as
    // equal.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void Attribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    // Types other than float are normalised, so colour bytes from 0 to 255 reach the shader as 0
    // to 1. The offset counts from the start of the buffer bound at this moment.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
    glEnableVertexAttribArray(location);
}

}  // namespace

// Needs a current OpenGL context. The vertex array remembers `m_Buffer` for each attribute, so
// both are bound before the attributes are described, and later draws need to bind just the array.
Painter::Painter()
    : m_DefaultMaterial(std::make_shared<Material>(Shader::Load("canvas"))),
      m_PictureMaterial(std::make_shared<Material>(Shader::Load("canvas"))) {
    m_PictureMaterial->SetKeyword("PICTURES", true);
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Attribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, box));
    Attribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    glBindVertexArray(0);
}

Painter& Painter::Get() {
    return *s_Painter;
}

// The corners run from bottom left to top left, top right and bottom right. `kTriangles` relies on
// this order round the edge to split the quad along its diagonal.
Painter::Quad Painter::MakeQuad(const Rect& area, const Rect& uv) {
    return {{{area.Min(), uv.Min()},
             {{area.x, area.YMax()}, {uv.x, uv.YMax()}},
             {area.Max(), uv.Max()},
             {{area.XMax(), area.y}, {uv.XMax(), uv.y}}}};
}

void Painter::Begin(RenderTexture* target) {
    Graphics::SetTarget(target);
    m_TargetSize = Graphics::SizeOf(target);
    m_Transform = glm::mat3{1};
    m_Clip = Rect::FromMinMax({}, m_TargetSize);
    m_DrawCalls = 0;
}

void Painter::End() {
    Flush();
    m_Material.reset();
    // The scissor test would otherwise go on limiting clears and draws made elsewhere.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::SetClip(const Rect& clip) {
    const Rect whole = Rect::FromMinMax(glm::round(clip.Min()), glm::round(clip.Max()));
    if (whole == m_Clip) return;
    // `Flush` stores the current clip in the batch, so what is waiting must go out before the clip
    // changes. Comparing after rounding avoids a break for a move that changes no pixel.
    Flush();
    m_Clip = whole;
}

void Painter::DrawBox(const Rect& area, const Color& color, const BoxStyle& style) {
    if (area.IsEmpty()) return;
    Use(style.texture, nullptr);
    const Vector2 scale{glm::length(Vector2{m_Transform[0]}), Scale()};
    Vector2 center = ToScreen(area.Center());
    Vector2 half = area.Size() * scale / 2.0F;
    // Written as a negation so that NaN is turned away too.
    if (!(half.x > 0 && half.y > 0)) return;
    if (IsUpright()) {
        // On whole pixels the straight edges are sharp.
        const Vector2 low = glm::round(center - half);
        // A thin line keeps at least one pixel: from 10.05 to 10.35 both ends round to 10, and it
        // is widened to cover 10 to 11.
        half = glm::max(glm::round(center + half) - low, 1.0F) / 2.0F;
        center = low + half;

        // A clear neither blends nor shapes its edges, so the box has to be opaque,
        // square-cornered and without a picture. 200 by 200 pixels is just large enough.
        const bool isPlain = color.a >= 1 && !style.texture && style.radius + style.border + style.softness == 0;
        if (isPlain && 4 * half.x * half.y >= kLeastClearedPixels)
            return Fill(Rect::FromMinMax(low, center + half), color);
    }

    const float softness = style.softness * scale.y;
    // Half of the soft edge lies outside the box, so the quad grows to hold it. A box that is
    // turned gets at least one pixel, since its edges cross pixels.
    const Vector2 reach = half + std::max(softness / 2, IsUpright() ? 0.0F : 1.0F);
    // The texture coordinates grow by the same ratio, which keeps the picture in place: half a
    // width of 50 with a softness of 20 reaches 60, and coordinates from 0 to 1 become -0.1 to
    // 1.1.
    const Vector2 uvReach = style.uv.Size() / 2.0F * reach / half;
    const Quad local = MakeQuad(Rect::FromMinMax(-reach, reach),
                                Rect::FromMinMax(style.uv.Center() - uvReach, style.uv.Center() + uvReach));
    const glm::mat2 turn{Vector2{m_Transform[0]} / scale.x, Vector2{m_Transform[1]} / scale.y};
    // The shorter half limits the radius.
    const float radius = std::min({style.radius * scale.y, half.x, half.y});
    // A border that is asked for never rounds away to nothing.
    const float border = style.border > 0 ? std::max(std::round(style.border * scale.y), 1.0F) : 0;
    for (Vertex& vertex : Add(local, color, style.texture ? Source::Picture : Source::Solid)) {
        // The box coordinates are taken before the position is turned and moved, so they stay
        // relative to the centre and along the box's own axes. `edge.w` holds the source that
        // `Add` wrote and must be kept.
        vertex.box = {vertex.position, half};
        vertex.edge = {radius, border, softness, vertex.edge.w};
        vertex.position = center + turn * vertex.position;
    }
}

void Painter::DrawQuads(std::span<const Quad> quads, const Color& color, const std::shared_ptr<Texture>& texture,
                        const std::shared_ptr<Material>& material) {
    Use(texture, material);
    for (const Quad& quad : quads) {
        for (Vertex& vertex : Add(quad, color, texture ? Source::Picture : Source::Solid)) {
            vertex.position = ToScreen(vertex.position);
        }
    }
}

void Painter::DrawText(const TextLayout& text, Vector2 topLeft, const Color& color) {
    Use(nullptr, nullptr);
    const auto toLocal = [topLeft](Vector2 point) { return topLeft + Vector2{point.x, -point.y}; };
    for (const TextLayout::Line& line : text.Lines()) {
        // Layout y goes down, so the maximum of the bounds is the lower edge of the line; if even
        // that is above the clip, the whole line is. When the text is turned, two corners do not
        // bound its height, so no line is skipped.
        const bool isAbove = ToScreen(toLocal(line.bounds.Max())).y > m_Clip.YMax();
        if (IsUpright() && (isAbove || ToScreen(toLocal(line.bounds.Min())).y < m_Clip.y)) continue;
        for (const TextLayout::Glyph& glyph : text.GlyphsOf(line)) {
            if (!glyph.font) continue;
            // A glyph with its own colour still takes the alpha of the label, so that it fades
            // along with the rest.
            const Color shown = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
            const Vector2 pen = toLocal(glyph.position + glyph.offset);
            DrawGlyph(*glyph.font, glyph.id, glyph.size, pen, shown);
            if (glyph.underlined) DrawBox({pen.x, pen.y - glyph.size / 5, glyph.advance, glyph.size / 14}, shown, {});
        }
    }
}

void Painter::DrawText(const std::shared_ptr<const TextLayout>& text, Vector2 topLeft, const Color& color,
                       PaintedText& kept) {
    // Comes before `first` is taken below: a flush caused by the previous material would otherwise
    // move the start of the run and count as a break. The replayed vertices need this state as
    // well.
    Use(nullptr, nullptr);
    // Every glyph found in the page stays where it is until the page is cleared, so the same text with a corner,
    // colour, transform and clip of the same bits gives the same corners.
    if (kept.text == text && IsSameBits(kept.topLeft, topLeft) && IsSameBits(kept.color, color) &&
        IsSameBits(kept.transform, m_Transform) && IsSameBits(kept.clip, m_Clip) &&
        kept.glyphs == m_Glyphs.Generation()) {
        m_Vertices.insert(m_Vertices.end(), kept.vertices.begin(), kept.vertices.end());
        return;
    }
    const std::size_t first = m_Vertices.size();
    const std::uint64_t breaks = m_Breaks;
    const std::uint64_t glyphs = m_Glyphs.Generation();
    DrawText(*text, topLeft, color);
    // Forgetting the text first means that an early return leaves nothing that could match later.
    kept.text.reset();
    // What broke a batch, or cleared the page, cannot be added again as one run.
    if (m_Breaks != breaks || m_Glyphs.Generation() != glyphs) return;
    // The old vertex storage is moved into the new value and then overwritten, which saves an
    // allocation. Holding the layout also keeps its address from being reused, so comparing
    // pointers is enough.
    kept = {text, topLeft, color, m_Transform, m_Clip, glyphs, std::move(kept.vertices)};
    kept.vertices.assign(m_Vertices.begin() + static_cast<std::ptrdiff_t>(first), m_Vertices.end());
}

void Painter::DrawIcon(std::string_view name, const Rect& area, const Color& color) {
    const unsigned id = Font::IconGlyph(name);
    const float side = std::min(area.width, area.height);
    // An unknown name or an empty area draws nothing.
    if (id == 0 || side <= 0) return;
    Use(nullptr, nullptr);
    // The pen is the lower left corner of a centred square: an area of 40 by 24 gives a side of 24
    // and a pen 8 from the left.
    DrawGlyph(Font::ForIcons(), id, side, area.Center() - side / 2, color);
}

bool Painter::IsUpright() const {
    // Holds for moving and positive scaling, but not for turning, skewing or mirroring. Snapping
    // to pixels makes sense just in this case.
    return m_Transform[0].y == 0 && m_Transform[1].x == 0 && m_Transform[0].x > 0 && m_Transform[1].y > 0;
}

/// Whatever needs no picture joins the batch of any picture.
void Painter::Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material) {
    // Text and plain boxes between two uses of one picture stay in its batch; a second picture
    // starts another. The flush comes before the new material is stored, because the batch takes
    // the old one.
    if (material != m_Material || (texture && m_Texture && texture != m_Texture)) Flush();
    m_Material = material;
    if (texture) m_Texture = texture;
}

// Positions are stored as given, so the caller moves them to the screen through the returned span.
// The span covers the six newest vertices and is void once more are added.
std::span<Painter::Vertex> Painter::Add(const Quad& quad, const Color& color, Source source) {
    const Color32 bytes = Color32::From(color);
    for (const int index : kTriangles) {
        const Corner& corner = quad[index];
        m_Vertices.push_back(
            {corner.position, {corner.uv, corner.secondUv}, bytes, {}, {0, 0, 0, static_cast<float>(source)}});
    }
    return std::span{m_Vertices}.last(kTriangles.size());
}

void Painter::DrawGlyph(const Font& font, unsigned id, float size, Vector2 pen, const Color& color) {
    const float scale = Scale();
    if (!(size * scale >= 1)) return;
    Vector2 origin = ToScreen(pen);
    const int steps = RoundToInt(origin.x * GlyphAtlas::kPhases);
    // The glyph is drawn at the nearest of `kPhases` steps within a pixel. With 4 steps, 10.3
    // becomes 41 quarters: phase 1 from pixel 10. The second remainder serves negative positions,
    // where -1 quarter becomes phase 3 from pixel -1.
    const int phase = IsUpright() ? (steps % GlyphAtlas::kPhases + GlyphAtlas::kPhases) % GlyphAtlas::kPhases : 0;
    if (IsUpright()) origin = {(steps - phase) / GlyphAtlas::kPhases, std::round(origin.y)};

    const GlyphAtlas::Entry* entry = m_Glyphs.Find(font, id, size * scale, phase);
    if (!entry) {
        // Clearing the page invalidates the coordinates of glyphs already added. Direct drawing
        // flushes them first, but a recording is drawn later, so it is marked incomplete and can
        // no longer be compared.
        if (m_Recording) m_Recording->complete = false;
        Flush();
        m_Glyphs.Clear();
        entry = m_Glyphs.Find(font, id, size * scale, phase);
    }
    // Still no entry after clearing, or a glyph without pixels, draws nothing.
    if (!entry || entry->size.x == 0) return;
    // The bearing is the upper left corner, and the negative height makes the quad run down the
    // screen as the page coordinates increase.
    const Vector2Int flipped{entry->size.x, -entry->size.y};
    const Quad quad = MakeQuad(Rect::FromMinMax(entry->bearing, entry->bearing + flipped),
                               Rect::FromMinMax(entry->origin, entry->origin + entry->size));
    // The glyph was already made at its size on screen, so the scale is divided out and the turn
    // remains.
    const glm::mat2 turn = glm::mat2{m_Transform} / scale;
    for (Vertex& vertex : Add(quad, color, Source::Glyph)) vertex.position = origin + turn * vertex.position;
}

void Painter::Fill(const Rect& pixels, const Color& color) {
    // What was added earlier must lie beneath the clear.
    Flush();
    const Rect clip = pixels.Intersection(m_Clip);
    // Counted even when `Flush` had nothing to do, so that `DrawText` does not keep a run with a
    // clear inside it.
    ++m_Breaks;
    if (m_Recording) return m_Recording->batches.push_back({.clip = clip, .fill = color});
    if (Scissor(clip)) Graphics::Clear(color);
}

void Painter::Flush() {
    if (m_Vertices.size() == m_BatchStart) return;
    ++m_Breaks;
    Recording::Batch batch{.first = m_BatchStart,
                           .count = m_Vertices.size() - m_BatchStart,
                           .clip = m_Clip,
                           .texture = std::exchange(m_Texture, nullptr),
                           .material = m_Material};
    if (m_Recording) {
        m_Recording->batches.push_back(std::move(batch));
        // A recording keeps its batches in one vertex array, so just the start moves on. Direct
        // drawing empties the array instead, and its start stays at 0.
        m_BatchStart = m_Vertices.size();
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span{m_Vertices})), m_Vertices.data(), GL_STREAM_DRAW);
    DrawBatch(batch);
    m_Vertices.clear();
}

bool Painter::Scissor(const Rect& pixels) const {
    const Rect limited = m_Limit ? pixels.Intersection(*m_Limit) : pixels;
    const Vector2Int corner = limited.Min();
    // OpenGL rejects a negative scissor size, which rectangles that do not overlap could give.
    const Vector2Int size = glm::max(limited.Size(), 0.0F);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    // False tells the caller that nothing would be painted. The scissor also bounds clears, which
    // is how `Fill` colours just its box.
    return size.x > 0 && size.y > 0;
}

void Painter::DrawBatch(const Recording::Batch& batch) {
    if (!Scissor(batch.clip)) return;
    const bool pictures = batch.texture != nullptr;
    Material& material = batch.material ? *batch.material : pictures ? *m_PictureMaterial : *m_DefaultMaterial;
    // This overwrites the state of a material passed in by a caller too, so canvas drawing always
    // blends and ignores depth.
    material.m_State = {.blend = Blend::Alpha, .depthTest = false, .depthWrite = false, .cullBackFaces = false};
    material.SetKeyword("PICTURES", pictures);
    const Program& program = material.Apply();
    program.Set("_ScreenSize", m_TargetSize);
    program.Set("_Glyphs", m_Glyphs.Page());
    if (batch.texture) program.Set("_MainTex", batch.texture);

    glBindVertexArray(m_Layout);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    glBindVertexArray(0);
    ++m_DrawCalls;
}

bool PaintRecording::operator==(const PaintRecording& other) const {
    // An incomplete recording equals nothing, not even itself.
    return complete && other.complete && batches == other.batches && vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(PaintedVertex)) == 0);
}

std::optional<Rect> PaintRecording::ChangedSince(const PaintRecording& before) const {
    // No value means that the difference is unknown, while an empty rectangle means that nothing
    // differs.
    if (!complete || !before.complete) return std::nullopt;
    // What both paint first and last, in the same order, paints the same pixels, so only what lies between can differ.
    const std::vector<Piece> now = PiecesOf(*this);
    const std::vector<Piece> was = PiecesOf(before);
    const std::size_t shorter = std::min(now.size(), was.size());
    std::size_t head = 0;
    while (head < shorter && IsSame(now[head], was[head])) ++head;
    // Stopping at `head + tail` keeps a piece from being counted at both ends. From A B C to A X Y
    // C, one piece matches at each end, and B, X and Y remain.
    std::size_t tail = 0;
    while (head + tail < shorter && IsSame(now[now.size() - 1 - tail], was[was.size() - 1 - tail])) ++tail;

    Rect changed;
    for (const auto* pieces : {&now, &was}) {
        // Both lists count, because the place that a piece has left needs painting as much as the
        // one it now covers.
        for (std::size_t i = head; i + tail < pieces->size(); ++i) changed = changed.Covering(BoundsOf((*pieces)[i]));
    }
    if (changed.IsEmpty()) return Rect{};
    return Rect::FromMinMax(glm::floor(changed.Min()), glm::ceil(changed.Max()));
}

// Takes over the storage of `spare` and discards its contents. Until `EndRecording`, drawing calls
// collect batches and leave the target alone; the size is that of the default target, on which
// `Draw` replays them.
void Painter::BeginRecording(Recording spare) {
    m_TargetSize = Graphics::SizeOf(nullptr);
    m_Transform = glm::mat3{1};
    m_Clip = Rect::FromMinMax({}, m_TargetSize);
    m_Vertices = std::move(spare.vertices);
    m_Vertices.clear();
    m_BatchStart = 0;
    spare.batches.clear();
    spare.complete = true;
    m_Recording.emplace(std::move(spare));
}

Painter::Recording Painter::EndRecording() {
    // The last batch must go into the recording before that is moved out. Calling this without
    // `BeginRecording` is not allowed, since `m_Recording` would be empty.
    Flush();
    m_Material.reset();
    Recording recording = std::move(*m_Recording);
    m_Recording.reset();
    recording.vertices = std::exchange(m_Vertices, {});
    m_BatchStart = 0;
    return recording;
}

void Painter::Draw(const Recording& recording) {
    Begin(nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // One upload serves the whole recording, as each batch knows its first vertex.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span{recording.vertices})), recording.vertices.data(),
                 GL_STREAM_DRAW);
    // Clears and draws keep their recorded order, since later ones cover earlier ones.
    for (const Recording::Batch& batch : recording.batches) {
        if (batch.count > 0) {
            DrawBatch(batch);
        } else if (Scissor(batch.clip)) {
            Graphics::Clear(batch.fill);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Kiln
