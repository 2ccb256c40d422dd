/*
 * Allocates a texture's storage once, at a fixed size and format, and then fills it from memory or
 * from the current framebuffer. The options settle the target, the filters and the number of
 * levels. Each operation binds the texture to unit 0 first and leaves it there, replacing what
 * that unit held. New pixels or mipmaps ask for a redraw if the cameras may show the texture,
 * except while a frame is being drawn.
 */
#include "engine/render/Texture.h"

#include <array>
#include <bit>

#include <GLES3/gl3.h>
// After the core header, which it builds on.
#include <GLES2/gl2ext.h>

#include "engine/core/Redraw.h"
#include "engine/platform/Bitmap.h"

namespace Kiln {
namespace {

// `storage` is the sized format for allocation; `channels` and `type` describe pixels handed over
// in an upload.
struct GlFormat {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::Depth24: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
        case TextureFormat::Bgra8: return {GL_BGRA8_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE};
        case TextureFormat::Rgba8: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

GLenum TargetOf(const TextureOptions& options) {
    return options.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

// Point filtering takes precedence over mipmaps and samples the top level alone. With mipmaps,
// Bilinear picks the nearest level and Trilinear blends two.
GLint MinFilterOf(const TextureOptions& options) {
    if (options.filter == TextureFilter::Point) return GL_NEAREST;
    if (!options.mipmaps) return GL_LINEAR;
    return options.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

Texture::Texture(Vector2Int size, const TextureOptions& options) : m_Size(glm::max(size, 1)), m_Options(options) {
    const GLenum target = TargetOf(options);
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    Bind(0);
    // For a cubemap this one call allocates all six faces, which must be square. A side of 0 would
    // be refused, hence the minimum of 1.
    glTexStorage2D(target, MipCount(), ToGl(options.format).storage, m_Size.x, m_Size.y);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, MinFilterOf(options));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, options.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

Texture::Texture(const Bitmap& bitmap, const TextureOptions& options)
    : Texture(Vector2Int{bitmap.width, bitmap.height}, options) {
    if (!bitmap.Empty()) SetPixels({}, m_Size, bitmap.rgba.data());
    // After the upload, since the smaller levels are computed from the top one.
    if (options.mipmaps) GenerateMipmaps();
}

// Counts the halvings of the longer side down to 1: 256 by 64 gives 9 levels, from 256 to 1.
int Texture::MipCount() const {
    return m_Options.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(m_Size.x, m_Size.y))))
                             : 1;
}

void Texture::SetPixels(Vector2Int origin, Vector2Int size, const void* pixels) {
    const GlFormat format = ToGl(m_Options.format);
    Bind(0);
    // GL otherwise expects rows padded to 4 bytes: an R8 row of 5 pixels would be read as 8 bytes,
    // and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, format.channels, format.type, pixels);
    if (m_ShownByCameras && !Redraw::IsDrawing()) RequestRedraw();
}

void Texture::CopyTargetToFace(int face, int level) {
    // A face of 128 is 16 wide at level 3; the minimum of 1 guards levels beyond the last halving.
    const int side = std::max(m_Size.x >> level, 1);
    Bind(0);
    glCopyTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, 0, 0, 0, 0, side, side);
}

// The columns are what u, v and 1 are multiplied by, so the third is the direction of the face's
// centre: (0, 0, 1) on face 0 gives kRight. at() throws for a face outside 0 to 5.
Matrix4 Texture::FaceAxes(int face) {
    const std::array<glm::mat3, 6> axes{{{-kForward, -kUp, kRight},
                                         {kForward, -kUp, -kRight},
                                         {kRight, kForward, kUp},
                                         {kRight, -kForward, -kUp},
                                         {kRight, -kUp, kForward},
                                         {-kRight, -kUp, -kForward}}};
    return axes.at(face);
}

void Texture::GenerateMipmaps() {
    Bind(0);
    glGenerateMipmap(TargetOf(m_Options));
    if (m_ShownByCameras && !Redraw::IsDrawing()) RequestRedraw();
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(TargetOf(m_Options), m_Texture);
}

}  // namespace Kiln
