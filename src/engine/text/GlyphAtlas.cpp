#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Kiln {
namespace {

constexpr int kSide = 2048;
constexpr float kLargestGlyph = 512;
/// Sizes go in steps of this fraction of a pixel, so that a zoom does not fill the atlas at once.
constexpr float kSizeSteps = 4;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : m_Page(std::make_shared<Texture>(Vector2Int{kSide}, TextureOptions{.format = TextureFormat::R8})) {
    m_Page->m_ShownByCameras = false;  // text covers the picture; a canvas that a camera draws redraws it anyway
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, unsigned id, float pixelSize, int phase) {
    const int steps = RoundToInt(std::min(pixelSize, kLargestGlyph) * kSizeSteps);
    const std::tuple key{&font, id, steps, phase};
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) return &found->second;

    const Font::Picture picture =
        font.Rasterize(id, static_cast<float>(steps) / kSizeSteps, static_cast<float>(phase) / kPhases);
    if (m_Cursor.x + picture.size.x > kSide) m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    if (m_Cursor.y + picture.size.y > kSide) return nullptr;
    if (!picture.coverage.empty()) m_Page->SetPixels(m_Cursor, picture.size, picture.coverage.data());
    const Entry& entry = m_Entries[key] = {m_Cursor, picture.size, picture.bearing};
    m_Cursor.x += picture.size.x + 1;
    m_RowHeight = std::max(m_RowHeight, picture.size.y + 1);
    return &entry;
}

void GlyphAtlas::Clear() {
    m_Entries.clear();
    m_Cursor = {};
    m_RowHeight = 0;
    ++m_Generation;
}

}  // namespace Kiln
