#pragma once

#include <span>
#include <string_view>

namespace Kiln {
struct GraphicsDevice;
}

/// The pixel formats that graphics devices have, whether or not the renderer uses them.
namespace TarvanicStudios::Core::TextureFormatInfo {

// clang-format off
enum class TextureFormat {
    Alpha8 = 1, Argb4444, Rgb24, Rgba32, Argb32, Bgra32, Rgb565, Rgba4444, R8, R16, Rg16, RHalf, RgHalf, RgbaHalf,
    RFloat, RgFloat, RgbaFloat, Rgb9e5, Yuy2, Dxt1 = 24, Dxt5, Bc4, Bc5, Bc6h, Bc7, PvrtcRgb2, PvrtcRgba2,
    PvrtcRgb4, PvrtcRgba4, Etc1Rgb, Etc2Rgb, Etc2Rgba1, Etc2Rgba, EacR, EacRSigned, EacRg, EacRgSigned,
    AstcRgb4x4 = 48, AstcRgb5x5, AstcRgb6x6, AstcRgb8x8, AstcRgb10x10, AstcRgb12x12, AstcRgba4x4, AstcRgba5x5,
    AstcRgba6x6, AstcRgba8x8, AstcRgba10x10, AstcRgba12x12, Etc1Rgb3ds, Etc1Rgba3ds, Dxt1Crunched, Dxt5Crunched,
    Etc1RgbCrunched, Etc2RgbaCrunched,
};

enum class RenderTextureFormat {
    Argb32, Bgra32, Rgb565, Argb4444, Argb1555, Argb2101010, Rgb111110Float, R8, R16, Rg16, Rg32, Argb64, RHalf,
    RgHalf, ArgbHalf, RFloat, RgFloat, ArgbFloat, RInt, RgInt, ArgbInt, RgbaUShort = 22, Extended40, Extended30,
    Depth, Shadowmap, Default, DefaultHdr,
};
// clang-format on

template <class Format>
struct FormatFacts {
    Format format;
    std::string_view name;
    /// -1 when the size is not known.
    float bitsPerPixel;
    /// The GL extension that brings it; empty for a format of OpenGL ES 3.0, null for one that GL never has.
    const char* extension;
    bool isCompressed = false;
};

std::span<const FormatFacts<TextureFormat>> TextureFormats();
std::span<const FormatFacts<RenderTextureFormat>> RenderTextureFormats();
bool IsAvailable(const char* extension, const Kiln::GraphicsDevice& device);

/// -1 for a number that names no format.
float GetBitsPerPixel(TextureFormat format);
float GetBitsPerPixel(RenderTextureFormat format);
bool IsCompressedFormat(TextureFormat format);
inline bool IsCompressedFormat(RenderTextureFormat /*format*/) {
    return false;
}
std::string_view NameOf(TextureFormat format);
std::string_view NameOf(RenderTextureFormat format);

}  // namespace TarvanicStudios::Core::TextureFormatInfo

namespace TarvanicStudios::Core {

/// Asks an authoring tool to show a texture field as a large preview. It has no effect at run time.
struct TextureLargePreviewAttribute {
    bool automaticRefresh = false;
};

}  // namespace TarvanicStudios::Core
