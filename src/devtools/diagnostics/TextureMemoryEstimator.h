#pragma once

#include <cstdint>
#include <string>

#include "devtools/diagnostics/TextureFormatInfo.h"

namespace Kiln {
class Texture;
}

namespace TarvanicStudios::Core::TextureFormatInfo {

enum class TextureDimension { Tex2D = 2, Tex3D, Cube, Tex2DArray, CubeArray };

/// Estimates the bytes that a texture takes on the graphics device. An unknown format gives -1.
class TextureMemoryEstimator {
public:
    enum WarningStates { None = 0, Texture3DMipmaps = 1, CrunchedCompression = 2 };

    std::int64_t CalculateTextureMemory(const Kiln::Texture& texture, bool updateDetailLog);
    /// For the size in the public fields, with a full chain of mip levels.
    std::int64_t CalculateTextureMemory(TextureDimension dimensionality, TextureFormat textureFormat,
                                        bool updateDetailLog);
    /// The sum over the mip levels, from what the last estimate found.
    std::int64_t CalculateTextureMemory() const;

    static int CalculateMipmapCount(int width, int height, int depth);
    static TextureFormat GetTextureFormat(const Kiln::Texture& texture);
    static int GetVolumeDepth(const Kiln::Texture& texture);
    static bool Texture3DHasMipMaps(const Kiln::Texture& texture, int size);

    float BitsPerPixel() const { return m_BitsPerPixel; }
    int MipmapCount() const { return m_MipmapCount; }
    TextureDimension Dimensionality() const { return m_Dimensionality; }
    bool IsRenderTexture() const { return m_IsRenderTexture; }
    bool IsCompressed() const { return m_IsCompressed; }
    bool IsCrunched() const { return m_IsCrunched; }
    bool IsCubemap() const;
    int WarningReport() const { return m_WarningReport; }
    const std::string& Details() const { return m_Details; }
    std::string ReportWarnings() const;

    int width = 0;
    int height = 0;
    /// Slices or faces.
    int depth = 1;
    /// In bits.
    int depthBuffer = 0;
    int antiAliasing = 1;

private:
    void TakeFormat(TextureDimension dimensionality, TextureFormat format);
    float DeCrunchBitsPerPixel(TextureFormat format);
    void PopulateDetails(std::string_view format);

    std::string m_Details;
    float m_BitsPerPixel = 0;
    int m_MipmapCount = 0;
    TextureDimension m_Dimensionality = TextureDimension::Tex2D;
    bool m_IsRenderTexture = false;
    bool m_IsCompressed = false;
    bool m_IsCrunched = false;
    int m_WarningReport = None;
};

}  // namespace TarvanicStudios::Core::TextureFormatInfo
