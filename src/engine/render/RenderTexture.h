#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Kiln {

struct RenderTextureOptions {
    bool depth = false;
    /// Clamped to what the device offers.
    int samples = 1;
    /// `Rgba8`, or `Bgra8` where the device has it.
    TextureFormat color = TextureFormat::Rgba8;

    bool operator==(const RenderTextureOptions&) const = default;
};

/// An RGBA8 texture that can be drawn into.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vector2Int size, const RenderTextureOptions& options = {});

    /// One from the pool, with undefined content. It returns to the pool when the last pointer to it is dropped.
    static std::shared_ptr<RenderTexture> Temporary(Vector2Int size, const RenderTextureOptions& options = {});
    /// The options as this device can meet them.
    static RenderTextureOptions Supported(RenderTextureOptions options);
    /// Frees the pooled textures that nobody has asked for in the last `idleFrames` frames.
    static void TrimPool(int idleFrames);

    const RenderTextureOptions& TargetOptions() const { return m_TargetOptions; }
    /// Makes it the target of drawing.
    void BindAsTarget();
    /// Makes what was drawn, resolved, the source of a copy.
    void BindForReading();
    /// Brings multisampled drawing into the texture. Cameras and blits do this themselves.
    void Resolve();
    /// The depth of what was drawn, for sampling. Needs `depth`.
    std::shared_ptr<Texture> ResolveDepth();
    Bitmap ReadPixels();

private:
    RenderTextureOptions m_TargetOptions;
    std::shared_ptr<Texture> m_Depth;
    GlObject m_Framebuffer{GlObject::Kind::Framebuffer};
    GlObject m_SampledFramebuffer;
    GlObject m_SampledColor;
    GlObject m_SampledDepth;
};

}  // namespace Kiln
