#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

namespace Kiln {

class GpuMesh;
class Mesh;

/// A mesh and where to put it in a combined one.
struct MeshPlacement {
    const Mesh* mesh;
    Matrix4 matrix;
    /// One for each of the mesh's vertices, in place of its own; none takes the mesh's own.
    std::span<const std::uint8_t> weights = {};
};

/// Vertex streams and indices, built in code. It needs no GL until it is drawn. Front faces are clockwise.
class Mesh {
public:
    enum class Topology { Triangles, Lines };

    explicit Mesh(std::string name = {});
    ~Mesh();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    const std::vector<Vector4>& Tangents() const { return m_Tangents; }
    const std::vector<Vector2>& Uvs() const { return m_Uvs; }
    const std::vector<Color>& Colors() const { return m_Colors; }
    const std::vector<std::uint8_t>& Weights() const { return m_Weights; }
    const std::vector<int>& Triangles() const { return m_Indices; }

    /// Also recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetTangents(std::vector<Vector4> tangents);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    /// One number for each vertex, from 0 to 255 for 0 to 1. Unlike the other streams it can be set after `Upload` has
    /// released them, as long as there is one for each vertex drawn; the mesh is then not uploaded anew.
    void SetWeights(std::vector<std::uint8_t> weights);
    void SetTriangles(std::vector<int> indices) { SetIndices(std::move(indices), Topology::Triangles); }
    void SetIndices(std::vector<int> indices, Topology topology);
    void RecalculateNormals();
    void Clear();
    /// Becomes the given meshes, moved, turned and uniformly scaled. They must all have the same streams.
    void Combine(std::span<const MeshPlacement> parts);

    const Bounds& LocalBounds() const { return m_Bounds; }
    Topology IndexTopology() const { return m_Topology; }
    /// These two also count what `Upload` has released.
    int VertexCount() const;
    int IndexCount() const;
    /// Changes with every edit.
    std::uint32_t Revision() const { return m_Revision; }

    /// Hands the data to GL now instead of at the first draw. With `release` the streams read as empty afterwards.
    void Upload(bool release);
    /// Draws with the program and state that are set.
    void Draw() const;

private:
    void ReleaseStreams();
    void Changed();

    std::string m_Name;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<Vector2> m_Uvs;
    std::vector<Color> m_Colors;
    std::vector<std::uint8_t> m_Weights;
    std::vector<int> m_Indices;
    Topology m_Topology = Topology::Triangles;
    Bounds m_Bounds;
    std::uint32_t m_Revision = 0;
    mutable std::unique_ptr<GpuMesh> m_Gpu;
};

}  // namespace Kiln
