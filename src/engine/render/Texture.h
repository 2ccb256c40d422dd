#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Kiln {

struct Bitmap;

/// `Bgra8` needs the device's BGRA extensions; it is only drawn into and copied.
enum class TextureFormat { Rgba8, R8, Depth24, Bgra8 };
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba8;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    bool cube = false;
};

/// A picture or a cubemap on the graphics device. Rows run from the bottom up.
class Texture {
public:
    /// With undefined content.
    Texture(Vector2Int size, const TextureOptions& options = {});
    explicit Texture(const Bitmap& bitmap, const TextureOptions& options = {});
    virtual ~Texture() = default;

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    Vector2Int Size() const { return m_Size; }
    int MipCount() const;
    const TextureOptions& Options() const { return m_Options; }

    /// Replaces a rectangle of the top level. The rows are tightly packed in the texture's format.
    void SetPixels(Vector2Int origin, Vector2Int size, const void* pixels);
    /// Replaces one level of a cubemap's face (+x, -x, +y, -y, +z, -z) with the bottom left of the current target.
    void CopyTargetToFace(int face, int level);
    /// Turns (u, v, 1), with u and v in [-1, 1], into the direction that this point of a cubemap's face stands for.
    static Matrix4 FaceAxes(int face);
    void GenerateMipmaps();

    void Bind(int unit) const;
    unsigned GlName() const { return m_Texture; }

    std::string m_Name;
    /// Whether the cameras' picture may show it; only then does a change of its pixels ask for that picture anew.
    bool m_ShownByCameras = true;

private:
    Vector2Int m_Size;
    TextureOptions m_Options;
    GlObject m_Texture{GlObject::Kind::Texture};
};

}  // namespace Kiln
