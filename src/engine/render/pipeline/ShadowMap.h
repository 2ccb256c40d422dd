#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Kiln {

class Mesh;
class MeshRenderer;
class Texture;

/// The light's depth picture, fitted to the casters and not to any camera, so that moving the view never redraws it.
class ShadowMap {
public:
    /// Redraws only if a caster, the light's direction or the size has changed.
    void Update(std::span<MeshRenderer* const> renderers, const Quaternion& lightRotation, int size);

    const std::shared_ptr<Texture>& Depth() const { return m_Depth; }
    /// From the world to the map's coordinates and depth, each in [0, 1].
    const Matrix4& WorldToMap() const { return m_WorldToMap; }
    /// The width of a texel in the world.
    float TexelSize() const { return m_TexelSize; }

private:
    struct Caster {
        int renderer;
        const Mesh* mesh;
        std::uint32_t revision;
        Matrix4 localToWorld;

        bool operator==(const Caster&) const = default;
    };

    void Allocate(int size);
    void Draw();

    std::vector<Caster> m_Casters;
    Quaternion m_LightRotation;
    std::shared_ptr<Texture> m_Depth;
    GlObject m_Framebuffer;
    Matrix4 m_WorldToMap;
    float m_TexelSize = 0;
};

}  // namespace Kiln
