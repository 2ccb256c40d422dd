#include "devtools/diagnostics/TextureMemoryEstimator.h"

#include <algorithm>
#include <bit>

#include "devtools/diagnostics/DisplayText.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace TarvanicStudios::Core::TextureFormatInfo {
namespace {

constexpr std::string_view kCrunched = "Crunched";

}  // namespace

std::int64_t TextureMemoryEstimator::CalculateTextureMemory(const Kiln::Texture& texture, bool updateDetailLog) {
    const auto* target = dynamic_cast<const Kiln::RenderTexture*>(&texture);
    const TextureFormat format = GetTextureFormat(texture);
    width = texture.Width();
    height = texture.Height();
    depth = GetVolumeDepth(texture);
    depthBuffer = target && target->TargetOptions().depth ? 24 : 0;
    antiAliasing = target ? target->TargetOptions().samples : 1;
    TakeFormat(texture.Options().cube ? TextureDimension::Cube : TextureDimension::Tex2D, format);
    m_MipmapCount = texture.MipCount();
    m_IsRenderTexture = target != nullptr;
    if (target) m_BitsPerPixel = GetBitsPerPixel(RenderTextureFormat::Argb32);
    if (updateDetailLog) PopulateDetails(target ? NameOf(RenderTextureFormat::Argb32) : NameOf(format));
    return CalculateTextureMemory();
}

std::int64_t TextureMemoryEstimator::CalculateTextureMemory(TextureDimension dimensionality,
                                                            TextureFormat textureFormat, bool updateDetailLog) {
    TakeFormat(dimensionality, textureFormat);
    m_MipmapCount = CalculateMipmapCount(width, height, depth);
    if (updateDetailLog) PopulateDetails(NameOf(textureFormat));
    return CalculateTextureMemory();
}

std::int64_t TextureMemoryEstimator::CalculateTextureMemory() const {
    if (m_BitsPerPixel < 0) return -1;
    const int leastSide = m_IsCompressed ? 4 : 1;
    double bits = 0;
    for (int level = 0, w = width, h = height, d = depth; level < m_MipmapCount; ++level) {
        bits += static_cast<double>(m_BitsPerPixel) * h * d * w * antiAliasing;
        if (!IsCubemap()) d = std::max(d / 2, 1);
        h = std::max(h / 2, leastSide);
        w = std::max(w / 2, leastSide);
    }
    // 24 bits of depth share four bytes with the stencil.
    const std::int64_t depthBytes = depthBuffer == 16 ? 2 : depthBuffer == 24 ? 4 : 0;
    return static_cast<std::int64_t>(bits / 8) + depthBytes * width * height * antiAliasing;
}

int TextureMemoryEstimator::CalculateMipmapCount(int width, int height, int /*depth*/) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({width, height, 1}))));
}

TextureFormat TextureMemoryEstimator::GetTextureFormat(const Kiln::Texture& texture) {
    switch (texture.Options().format) {
        case Kiln::TextureFormat::Rgba8: return TextureFormat::Rgba32;
        case Kiln::TextureFormat::R8: return TextureFormat::R8;
        default: return TextureFormat::Argb32;
    }
}

int TextureMemoryEstimator::GetVolumeDepth(const Kiln::Texture& texture) {
    return texture.Options().cube ? 6 : 1;
}

bool TextureMemoryEstimator::Texture3DHasMipMaps(const Kiln::Texture& texture, int size) {
    Kiln::Log::Info("TRY True test {}  {}", texture.Width() * texture.Height() * GetVolumeDepth(texture), size);
    return true;
}

bool TextureMemoryEstimator::IsCubemap() const {
    return m_Dimensionality == TextureDimension::Cube || m_Dimensionality == TextureDimension::CubeArray;
}

std::string TextureMemoryEstimator::ReportWarnings() const {
    std::string report = "Warning:";
    if (m_WarningReport & Texture3DMipmaps)
        report += "\nTexture3D mipmap count unavailable - size will be overestimated!";
    if (m_WarningReport & CrunchedCompression) report += "\nCrunch compression in use - reported value is size on GPU!";
    return report;
}

void TextureMemoryEstimator::TakeFormat(TextureDimension dimensionality, TextureFormat format) {
    m_WarningReport = dimensionality == TextureDimension::Tex3D ? Texture3DMipmaps : None;
    m_Dimensionality = dimensionality;
    m_IsRenderTexture = false;
    m_IsCompressed = IsCompressedFormat(format);
    m_IsCrunched = NameOf(format).ends_with(kCrunched);
    m_BitsPerPixel = m_IsCrunched ? DeCrunchBitsPerPixel(format) : GetBitsPerPixel(format);
}

float TextureMemoryEstimator::DeCrunchBitsPerPixel(TextureFormat format) {
    std::string_view plainName = NameOf(format);
    plainName.remove_suffix(kCrunched.size());
    for (const auto& facts : TextureFormats()) {
        if (facts.name != plainName) continue;
        m_WarningReport |= CrunchedCompression;
        return facts.bitsPerPixel;
    }
    Kiln::Log::Warning("CalculateTextureMemory: UnCrunching Format Type failed for {}", NameOf(format));
    return GetBitsPerPixel(format);
}

void TextureMemoryEstimator::PopulateDetails(std::string_view format) {
    constexpr const char* kDimensions[] = {"Tex2D", "Tex3D", "Cube", "Tex2DArray", "CubeArray"};
    m_Details = fmt::format(
        "Dimensionality:\t {}\nDimensions:\t {} x {} x {}\nDepthBuffer:\t {}\nAnti-Aliasing:\t {}\nMipmaps:\t\t {} "
        "[{}]\n"
        "Format:\t\t {}\nColorSpace:\t Not Implemented\nCompressed:\t {} {}\nBitsPerPixel:\t {}\nBytesPerpixel:\t {}",
        kDimensions[static_cast<int>(m_Dimensionality) - static_cast<int>(TextureDimension::Tex2D)], width, height,
        depth, depthBuffer, antiAliasing, DisplayText(m_MipmapCount > 1), m_MipmapCount, format,
        DisplayText(m_IsCompressed), m_IsCrunched ? "- Crunched" : "", m_BitsPerPixel, m_BitsPerPixel / 8);
}

}  // namespace TarvanicStudios::Core::TextureFormatInfo
