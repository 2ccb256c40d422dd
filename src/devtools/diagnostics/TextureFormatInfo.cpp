#include "devtools/diagnostics/TextureFormatInfo.h"

#include <algorithm>

#include "engine/render/gl/GraphicsDevice.h"

namespace TarvanicStudios::Core::TextureFormatInfo {
namespace {

// These two take the place of an extension name for formats that depend on none; IsAvailable tells
// them apart.
constexpr const char* kAlways = "";
constexpr const char* kNever = nullptr;

// A linear search, so the order of the rows is free. A format without a row comes back as
// "Unknown" with -1 bits and is never available, which spares the callers a check for a missing
// result.
template <class Format>
FormatFacts<Format> FactsOf(Format format, std::span<const FormatFacts<Format>> table) {
    const auto found = std::ranges::find(table, format, &FormatFacts<Format>::format);
    return found == table.end() ? FormatFacts<Format>{format, "Unknown", -1, kNever} : *found;
}

}  // namespace

std::span<const FormatFacts<TextureFormat>> TextureFormats() {
    using enum TextureFormat;
    // Static storage keeps the returned span valid after the call. Compressed formats store whole
    // blocks, so their figure is an average: an ASTC block has 128 bits whatever its size, which
    // makes 128 / 25 = 5.12 bits per pixel for 5x5. A figure of -1 means that none is given.
    static constexpr FormatFacts<TextureFormat> kTable[] = {
        {Alpha8, "Alpha8", 8, kAlways},
        {Argb4444, "Argb4444", 16, kNever},
        {Rgb24, "Rgb24", 24, kAlways},
        {Rgba32, "Rgba32", 32, kAlways},
        {Argb32, "Argb32", 32, kNever},
        {Bgra32, "Bgra32", 32, "GL_EXT_texture_format_BGRA8888"},
        {Rgb565, "Rgb565", 16, kAlways},
        {Rgba4444, "Rgba4444", 16, kAlways},
        {R8, "R8", 8, kAlways},
        {R16, "R16", 16, "GL_EXT_texture_norm16"},
        {Rg16, "Rg16", 16, kAlways},
        {RHalf, "RHalf", 16, kAlways},
        {RgHalf, "RgHalf", 32, kAlways},
        {RgbaHalf, "RgbaHalf", 64, kAlways},
        {RFloat, "RFloat", 32, kAlways},
        {RgFloat, "RgFloat", 64, kAlways},
        {RgbaFloat, "RgbaFloat", 128, kAlways},
        {Rgb9e5, "Rgb9e5", 32, kAlways},
        {Yuy2, "Yuy2", 16, kNever},
        {Dxt1, "Dxt1", 4, "GL_EXT_texture_compression_s3tc", true},
        {Dxt5, "Dxt5", 8, "GL_EXT_texture_compression_s3tc", true},
        {Bc4, "Bc4", 4, "GL_EXT_texture_compression_rgtc", true},
        {Bc5, "Bc5", 8, "GL_EXT_texture_compression_rgtc", true},
        {Bc6h, "Bc6h", 8, "GL_EXT_texture_compression_bptc", true},
        {Bc7, "Bc7", 8, "GL_EXT_texture_compression_bptc", true},
        {PvrtcRgb2, "PvrtcRgb2", 2, "GL_IMG_texture_compression_pvrtc", true},
        {PvrtcRgba2, "PvrtcRgba2", 2, "GL_IMG_texture_compression_pvrtc", true},
        {PvrtcRgb4, "PvrtcRgb4", 4, "GL_IMG_texture_compression_pvrtc", true},
        {PvrtcRgba4, "PvrtcRgba4", 4, "GL_IMG_texture_compression_pvrtc", true},
        {Etc1Rgb, "Etc1Rgb", 4, kAlways, true},
        {Etc2Rgb, "Etc2Rgb", 4, kAlways, true},
        {Etc2Rgba1, "Etc2Rgba1", 4, kAlways, true},
        {Etc2Rgba, "Etc2Rgba", 8, kAlways, true},
        {EacR, "EacR", 4, kAlways, true},
        {EacRSigned, "EacRSigned", 4, kAlways, true},
        {EacRg, "EacRg", 8, kAlways, true},
        {EacRgSigned, "EacRgSigned", 8, kAlways, true},
        {AstcRgb4x4, "AstcRgb4x4", 128.0F / 16, "GL_KHR_texture_compression_astc_ldr", true},
        {AstcRgb5x5, "AstcRgb5x5", 128.0F / 25, "GL_KHR_texture_compression_astc_ldr", true},
        {AstcRgb6x6, "AstcRgb6x6", 128.0F / 36, "GL_KHR_texture_compression_astc_ldr", true},
        {AstcRgb8x8, "AstcRgb8x8", 128.0F / 64, "GL_KHR_texture_compression_astc_ldr", true},
        {AstcRgb10x10, "AstcRgb10x10", 128.0F / 100, "GL_KHR_texture_compression_astc_ldr", true},
        {AstcRgb12x12, "AstcRgb12x12", 128.0F / 144, "GL_KHR_texture_compression_astc_ldr", true},
        {AstcRgba4x4, "AstcRgba4x4", -1, "GL_KHR_texture_compression_astc_ldr"},
        {AstcRgba5x5, "AstcRgba5x5", -1, "GL_KHR_texture_compression_astc_ldr"},
        {AstcRgba6x6, "AstcRgba6x6", -1, "GL_KHR_texture_compression_astc_ldr"},
        {AstcRgba8x8, "AstcRgba8x8", -1, "GL_KHR_texture_compression_astc_ldr"},
        {AstcRgba10x10, "AstcRgba10x10", -1, "GL_KHR_texture_compression_astc_ldr"},
        {AstcRgba12x12, "AstcRgba12x12", -1, "GL_KHR_texture_compression_astc_ldr"},
        {Etc1Rgb3ds, "Etc1Rgb3ds", -1, kNever},
        {Etc1Rgba3ds, "Etc1Rgba3ds", -1, kNever},
        {Dxt1Crunched, "Dxt1Crunched", -1, kNever, true},
        {Dxt5Crunched, "Dxt5Crunched", -1, kNever, true},
        {Etc1RgbCrunched, "Etc1RgbCrunched", -1, kNever, true},
        {Etc2RgbaCrunched, "Etc2RgbaCrunched", -1, kNever, true},
    };
    return kTable;
}

std::span<const FormatFacts<RenderTextureFormat>> RenderTextureFormats() {
    using enum RenderTextureFormat;
    // Being able to draw into a format is a different question from sampling it, so rows of the
    // same name can differ from the texture table: RFloat needs an extension here and none there,
    // and Argb4444 is offered here but not there. Depth and Shadowmap give 0 bits, while the two
    // defaults give -1.
    static constexpr FormatFacts<RenderTextureFormat> kTable[] = {
        {Argb32, "Argb32", 32, kAlways},
        {Bgra32, "Bgra32", 32, "GL_EXT_texture_format_BGRA8888"},
        {Rgb565, "Rgb565", 16, kAlways},
        {Argb4444, "Argb4444", 16, kAlways},
        {Argb1555, "Argb1555", 16, kAlways},
        {Argb2101010, "Argb2101010", 32, kAlways},
        {Rgb111110Float, "Rgb111110Float", 32, "GL_EXT_color_buffer_float"},
        {R8, "R8", 8, kAlways},
        {R16, "R16", 16, "GL_EXT_texture_norm16"},
        {Rg16, "Rg16", 16, kAlways},
        {Rg32, "Rg32", 32, "GL_EXT_texture_norm16"},
        {Argb64, "Argb64", 64, "GL_EXT_texture_norm16"},
        {RHalf, "RHalf", 16, "GL_EXT_color_buffer_float"},
        {RgHalf, "RgHalf", 32, "GL_EXT_color_buffer_float"},
        {ArgbHalf, "ArgbHalf", 64, "GL_EXT_color_buffer_float"},
        {RFloat, "RFloat", 32, "GL_EXT_color_buffer_float"},
        {RgFloat, "RgFloat", 64, "GL_EXT_color_buffer_float"},
        {ArgbFloat, "ArgbFloat", 128, "GL_EXT_color_buffer_float"},
        {RInt, "RInt", 32, kAlways},
        {RgInt, "RgInt", 64, kAlways},
        {ArgbInt, "ArgbInt", 128, kAlways},
        {RgbaUShort, "RgbaUShort", 64, kAlways},
        {Extended40, "Extended40", 40, kNever},
        {Extended30, "Extended30", 30, kNever},
        {Depth, "Depth", 0, kAlways},
        {Shadowmap, "Shadowmap", 0, kAlways},
        {Default, "Default", -1, kAlways},
        {DefaultHdr, "DefaultHdr", -1, "GL_EXT_color_buffer_float"},
    };
    return kTable;
}

bool IsAvailable(const char* extension, const Kiln::GraphicsDevice& device) {
    // Null has to be ruled out first, because the next test reads the first character. An empty
    // name is accepted without asking the device; any other must appear in its extension list
    // exactly as written.
    return extension && (*extension == '\0' || device.extensions.contains(extension));
}

// The result is fractional for some block formats, such as about 0.89 for ASTC 12x12. It is -1
// both for an unknown format and for a row without a figure, so check the sign before working out
// a size from it.
float GetBitsPerPixel(TextureFormat format) {
    return FactsOf(format, TextureFormats()).bitsPerPixel;
}

// Here 0 is also a possible answer, for the depth formats, so do not divide by the result
// unchecked.
float GetBitsPerPixel(RenderTextureFormat format) {
    return FactsOf(format, RenderTextureFormats()).bitsPerPixel;
}

// Reads the flag from the table's last column; rows that leave it out take the default of the row
// type.
bool IsCompressedFormat(TextureFormat format) {
    return FactsOf(format, TextureFormats()).isCompressed;
}

// A format without a row gives "Unknown", so the result can be shown as it is.
std::string_view NameOf(TextureFormat format) {
    return FactsOf(format, TextureFormats()).name;
}

std::string_view NameOf(RenderTextureFormat format) {
    return FactsOf(format, RenderTextureFormats()).name;
}

}  // namespace TarvanicStudios::Core::TextureFormatInfo
