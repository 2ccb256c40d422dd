#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/GlObject.h"

namespace Kiln {

class Mesh;

/// A mesh's streams in GL buffers. Attribute locations: 0 position, 1 normal, 2 texture coordinate, 3 colour, 4
/// tangent, 5 weight. The weights have a buffer of their own, so that they can be replaced.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    int VertexCount() const { return m_VertexCount; }
    int IndexCount() const { return m_IndexCount; }
    void Draw() const;
    /// One for each vertex.
    void SetWeights(std::span<const std::uint8_t> weights);

private:
    GlObject m_Layout{GlObject::Kind::VertexArray};
    GlObject m_Vertices{GlObject::Kind::Buffer};
    GlObject m_Indices{GlObject::Kind::Buffer};
    GlObject m_Weights{GlObject::Kind::Buffer};
    bool m_HasWeights = false;
    int m_VertexCount;
    int m_IndexCount;
    unsigned m_Mode;
    bool m_IsIndexed = true;
};

}  // namespace Kiln
