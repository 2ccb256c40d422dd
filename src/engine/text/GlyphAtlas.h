#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Math.h"

namespace Kiln {

class Font;
class Texture;

/// The glyphs drawn so far, each at the very size that it has on the screen, packed in rows into one texture.
class GlyphAtlas {
public:
    struct Entry {
        /// In texels, with the glyph's top row first.
        Vector2Int origin{};
        Vector2Int size{};
        /// From the pen to the top left, y up.
        Vector2Int bearing{};
    };

    /// Glyphs are placed to this fraction of a pixel.
    static constexpr int kPhases = 3;

    GlyphAtlas();

    /// Null when the atlas is full.
    const Entry* Find(const Font& font, unsigned id, float pixelSize, int phase);
    void Clear();
    const std::shared_ptr<Texture>& Page() const { return m_Page; }

private:
    std::shared_ptr<Texture> m_Page;
    std::map<std::tuple<const Font*, unsigned, int, int>, Entry> m_Entries;
    Vector2Int m_Cursor{};
    int m_RowHeight = 0;
};

}  // namespace Kiln
