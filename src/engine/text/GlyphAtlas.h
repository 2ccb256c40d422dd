#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>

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
    /// Raised by each `Clear`: entries found since the last one keep their place.
    std::uint64_t Generation() const { return m_Generation; }
    const std::shared_ptr<Texture>& Page() const { return m_Page; }

private:
    std::shared_ptr<Texture> m_Page;
    using Key = std::tuple<const Font*, unsigned, int, int>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const auto [font, id, steps, phase] = key;
            const std::uint64_t packed = (std::uint64_t{id} << 32) ^ (static_cast<std::uint64_t>(steps) << 8) ^
                                         static_cast<std::uint64_t>(phase);
            return std::hash<const Font*>{}(font) ^ std::hash<std::uint64_t>{}(packed * 0x9E3779B97F4A7C15ULL);
        }
    };
    // Painted text looks up every glyph in every frame.
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    Vector2Int m_Cursor{};
    int m_RowHeight = 0;
    std::uint64_t m_Generation = 0;
};

}  // namespace Kiln
