/*
 * Picks fonts through Fontconfig, shapes UTF-8 text with HarfBuzz and renders glyphs with FreeType
 * into coverage bytes. Fonts are cached for the whole process, by pattern and by file, so the
 * references handed out stay valid while the cache lives. Shape returns glyph ids and distances in
 * units of the em, and Rasterize must get those ids on the same font, since they mean nothing in
 * another. A font whose file cannot be read has no handles and yields empty results.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <harfbuzz/hb-ft.h>

#include "engine/core/Log.h"

namespace Kiln {
namespace {

// The release function is part of the type, so the deleter stores nothing. unique_ptr does not
// call it for a null handle.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Finds and keeps the fonts. They hold no GL objects, so they outlive a run of the application.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    FT_Library FreeType() const { return m_FreeType.get(); }

    /// `pattern` is in Fontconfig's notation.
    Font& Find(const std::string& pattern) {
        // A new pattern gets a null entry first, which marks it as not matched yet.
        Font*& font = m_ByPattern[pattern];
        if (!font) font = &Match(pattern);
        return *font;
    }

private:
    // No font may be opened in here: Font's constructor calls Get, which must not be re-entered
    // while the static is being initialised.
    Library() {
        FT_Library freeType = nullptr;
        FT_Init_FreeType(&freeType);
        m_FreeType.reset(freeType);
    }

    Font& Match(const std::string& text) {
        const Owned<FcPattern, FcPatternDestroy> pattern{FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()))};
        FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
        // Fontconfig expects both substitutions before a match, as they fill in the aliases and
        // defaults that it compares.
        FcConfigSubstitute(m_Config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> match{FcFontMatch(m_Config.get(), pattern.get(), &result)};
        FcChar8* file = nullptr;
        int index = 0;
        if (match) {
            FcPatternGetString(match.get(), FC_FILE, 0, &file);
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        }
        // Copied, because the string belongs to the match and is freed with it.
        const std::string path = file ? reinterpret_cast<const char*>(file) : "";
        // Different patterns often lead to one file, which is opened once and shared. A std::map
        // never moves its elements, so the address can be kept.
        return m_Fonts.try_emplace({path, index}, path, index).first->second;
    }

    Owned<FcConfig, FcConfigDestroy> m_Config{FcInitLoadConfigAndFonts()};
    // Declared before m_Fonts and so destroyed after it: the faces must be released while FreeType
    // still exists.
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_FreeType;
    std::map<std::pair<std::string, int>, Font> m_Fonts;
    std::map<std::string, Font*> m_ByPattern;
};

}  // namespace

struct Font::Handles {
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Font& Font::ForText(FontWeight weight, bool italic, bool monospace) {
    // Indexed by the value of FontWeight, so the order must follow the enum. Value 2 with italic
    // and no monospace gives "Inter,sans:demibold:italic".
    constexpr const char* kWeights[] = {"regular", "medium", "demibold", "bold"};
    return Library::Get().Find(fmt::format("{}:{}:{}", monospace ? "DejaVu Sans Mono,monospace" : "Inter,sans",
                                           kWeights[static_cast<int>(weight)], italic ? "italic" : "roman"));
}

Font& Font::ForIcons() {
    static Font& icons = Library::Get().Find("Material Icons");
    return icons;
}

Font::Font(const std::string& file, int faceIndex) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library::Get().FreeType(), file.c_str(), faceIndex, &face) != 0) {
        Log::Error("Font: cannot read '{}'", file);
        return;
    }
    m_Handles = std::make_unique<Handles>();
    m_Handles->face.reset(face);
    // HarfBuzz takes its own reference to the FreeType face, and the shaper keeps these tables
    // alive after this handle is gone.
    const Owned<hb_face_t, hb_face_destroy> tables{hb_ft_face_create_referenced(face)};
    m_Handles->shaper.reset(hb_font_create(tables.get()));
    // Faces without scalable outlines may report 0 units, which must not become a divisor.
    const float unitsPerEm = std::max<float>(face->units_per_EM, 1);
    m_Ascent = face->ascender / unitsPerEm;
    // FreeType counts the descender as negative below the baseline, so it is flipped. With 2000
    // units, 1900 and -500 become 0.95 and 0.25.
    m_Descent = -face->descender / unitsPerEm;
}

Font::~Font() = default;

Font& Font::Covering(char32_t character) {
    constexpr char32_t kLastCharacter = 0x10FFFF;
    if (character > kLastCharacter) return *this;  // from bytes that are no UTF-8; Fontconfig refuses such a pattern
    // ASCII is taken as covered without a lookup. For the rest, glyph index 0 means that the font
    // lacks the character.
    if (character < 0x80 || (m_Handles && FT_Get_Char_Index(m_Handles->face.get(), character) != 0)) return *this;
    return Library::Get().Find(fmt::format("sans:charset={:x}", static_cast<std::uint32_t>(character)));
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text) const {
    if (!m_Handles) return {};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // Contextual forms would turn "1 x 2" and "->" into symbols.
    constexpr hb_feature_t kNoAlternates{HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0U};
    hb_shape(m_Handles->shaper.get(), buffer.get(), &kNoAlternates, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A HarfBuzz font measures in the face's own units unless given a scale, so an advance of 1024
    // at 2048 units becomes 0.5 em.
    const float unit = 1 / std::max<float>(m_Handles->face->units_per_EM, 1);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id and cluster a byte offset into the text. The y
        // offset is negated because HarfBuzz counts upwards.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, unit * static_cast<float>(positions[i].x_advance),
                          unit * Vector2(positions[i].x_offset, -positions[i].y_offset)});
    }
    return glyphs;
}

Font::Picture Font::Rasterize(unsigned id, float pixelSize, float shift) const {
    if (!m_Handles) return {};
    constexpr float kFixedPoint = 64;
    FT_Face face = m_Handles->face.get();
    const FT_Int32 hinting = this == &ForIcons() ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // At 72 dpi a point equals a pixel, and sizes count in 64ths: 13.5 pixels become 864.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kFixedPoint), 72, 72) != 0 ||
        FT_Load_Glyph(face, id, FT_LOAD_NO_BITMAP | hinting) != 0) {
        return {};
    }
    // The shift follows hinting and precedes rendering, so it can place the glyph between whole
    // pixels: 0.25 moves it by 16 units.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kFixedPoint), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Picture picture{Vector2Int(bitmap.width, bitmap.rows), {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int row = 0; row < picture.size.y; ++row) {
        // Rows may be padded, so they are copied one by one by pitch. The copy is needed because
        // the next glyph loaded reuses the face's slot.
        const std::uint8_t* start = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), start, start + picture.size.x);
    }
    return picture;
}

unsigned Font::IconGlyph(std::string_view name) {
    static std::map<std::string, unsigned, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    // The font spells each icon as a ligature of its name.
    const std::vector<ShapedGlyph> glyphs = ForIcons().Shape(name);
    if (glyphs.size() > 1) Log::Warning("Font: there is no icon named '{}'", name);
    // Failures are remembered as 0 as well, so a wrong name is shaped and warned about only once.
    return known[std::string(name)] = glyphs.size() == 1 ? glyphs.front().id : 0;
}

}  // namespace Kiln
