/*
 * Draws into a texture through a framebuffer, and reuses such textures from a shared pool. With
 * one sample, drawing goes straight into the texture. With more, it goes into multisampled
 * renderbuffers, and Resolve() or ResolveDepth() must copy it over before the texture is sampled,
 * read or copied from. Many of these calls leave their framebuffer bound, so a caller that goes on
 * drawing has to bind its target again.
 */
#include "engine/render/RenderTexture.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Graphics.h"

namespace Kiln {
namespace {

// The pool's own pointer accounts for one use, so a count of 1 means that nobody else holds the
// texture.
struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    int lastUsedFrame = 0;

    bool IsFree() const { return texture.use_count() == 1; }
};
Static<std::vector<Pooled>> s_Pool;

GlObject AttachSampled(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GlObject buffer{GlObject::Kind::Renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// A name of 0 means there is no multisampled framebuffer, so the drawing is in the texture
// already. The scissor test has to be off because it would clip the blit; it stays off afterwards.
void ResolveBuffer(GLuint from, GLuint to, Vector2Int size, GLbitfield buffer) {
    if (from == 0) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffer, GL_NEAREST);
}

}  // namespace

// Where the device offers 4 samples, a request for 8 becomes 4, and one for 0 becomes 1.
RenderTextureOptions RenderTexture::Supported(RenderTextureOptions options) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    options.samples = Clamp(options.samples, 1, most);
    return options;
}

RenderTexture::RenderTexture(Vector2Int size, const RenderTextureOptions& options)
    : Texture(size, TextureOptions{.format = options.color}), m_TargetOptions(Supported(options)) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    if (options.depth) {
        // Size() and not `size`, because the base class raises a side below 1 to 1 and the
        // attachments must agree. Point filtering, because a depth texture cannot be sampled
        // linearly without a comparison mode.
        m_Depth = std::make_shared<Texture>(Size(), TextureOptions{TextureFormat::Depth24, TextureFilter::Point});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth->GlName(), 0);
    }
    if (const int samples = m_TargetOptions.samples; samples > 1) {
        m_SampledFramebuffer = GlObject{GlObject::Kind::Framebuffer};
        glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer);
        m_SampledColor = AttachSampled(GL_COLOR_ATTACHMENT0, GL_RGBA8, Size(), samples);
        if (options.depth) m_SampledDepth = AttachSampled(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Size(), samples);
    }
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(Vector2Int size, const RenderTextureOptions& options) {
    // Clamped before the search: a pooled texture holds clamped options, so an unclamped request
    // for too many samples would match none and make a new one each time.
    const RenderTextureOptions wanted = Supported(options);
    auto found = std::ranges::find_if(*s_Pool, [&](const Pooled& pooled) {
        return pooled.IsFree() && pooled.texture->Size() == size && pooled.texture->TargetOptions() == wanted;
    });
    // insert() returns the new element's place, which stays right even when the vector has moved
    // its storage.
    if (found == s_Pool->end()) found = s_Pool->insert(found, {std::make_shared<RenderTexture>(size, wanted)});
    found->lastUsedFrame = Time::FrameCount();
    return found->texture;
}

// Age counts from the last request, not from the release. With `idleFrames` 3, a free texture last
// asked for in frame 10 goes in frame 13; one still held stays however old it is.
void RenderTexture::TrimPool(int idleFrames) {
    std::erase_if(*s_Pool, [&](const Pooled& pooled) {
        return pooled.IsFree() && Time::FrameCount() - pooled.lastUsedFrame >= idleFrames;
    });
}

void RenderTexture::BindAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer != 0 ? m_SampledFramebuffer : m_Framebuffer);
}

void RenderTexture::BindForReading() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
}

void RenderTexture::Resolve() {
    ResolveBuffer(m_SampledFramebuffer, m_Framebuffer, Size(), GL_COLOR_BUFFER_BIT);
}

// Null when the texture was made without `depth`.
std::shared_ptr<Texture> RenderTexture::ResolveDepth() {
    ResolveBuffer(m_SampledFramebuffer, m_Framebuffer, Size(), GL_DEPTH_BUFFER_BIT);
    return m_Depth;
}

// Reads the resolved framebuffer, so multisampled drawing shows up only after Resolve().
// glReadPixels waits until the drawing before it is done.
Bitmap RenderTexture::ReadPixels() {
    Bitmap bitmap{Width(), Height()};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    return bitmap;
}

}  // namespace Kiln
