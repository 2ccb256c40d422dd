#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace Kiln {

/// One font file. Metrics are in ems, with y down.
class Font {
public:
    struct ShapedGlyph {
        unsigned id;
        /// The byte of the shaped text at which its character starts.
        std::size_t cluster;
        float advance;
        Vector2 offset;
    };
    /// A glyph's coverage, with rows from the top down.
    struct Picture {
        Vector2Int size{};
        /// From the pen to the top left, y up.
        Vector2Int bearing{};
        std::vector<std::uint8_t> coverage;
    };

    /// The installed font that comes closest. Fonts last for the whole process.
    static Font& ForText(FontWeight weight, bool italic, bool monospace);
    static Font& ForIcons();

    /// A file that cannot be read gives a font without glyphs.
    Font(const std::string& file, int faceIndex);
    ~Font();

    /// This font if it has the character, and otherwise an installed one that does.
    Font& Covering(char32_t character);
    /// From left to right.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    /// `shift` moves it right by a fraction of a pixel.
    Picture Rasterize(unsigned id, float pixelSize, float shift) const;
    /// The glyph of the icon font for a name, or 0.
    static unsigned IconGlyph(std::string_view name);

    float Ascent() const { return m_Ascent; }
    float Descent() const { return m_Descent; }

private:
    struct Handles;

    std::unique_ptr<Handles> m_Handles;
    float m_Ascent = 1;
    float m_Descent = 0.25F;
};

}  // namespace Kiln
