/*
 * Holds vertex streams in memory and builds a GL copy from them on the first draw or upload. Edits
 * pass through `Changed`, which drops that copy and raises the revision; only weights of a
 * matching count are written into the existing copy instead. Once the streams are released, the GL
 * copy is the sole holder of the data.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Redraw.h"
#include "engine/render/gl/GpuMesh.h"

namespace Kiln {

Mesh::Mesh(std::string name) : m_Name(std::move(name)) {}

// Defined here because destroying `m_Gpu` needs the complete `GpuMesh`, which the header only
// declares.
Mesh::~Mesh() = default;

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_Vertices = std::move(vertices);
    m_Bounds = Bounds::Around(m_Vertices);
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    m_Normals = std::move(normals);
    Changed();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    m_Tangents = std::move(tangents);
    Changed();
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    m_Uvs = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    m_Colors = std::move(colors);
    Changed();
}

void Mesh::SetWeights(std::vector<std::uint8_t> weights) {
    // The count is checked against the GL copy, since the vertices may already have been released.
    if (m_Gpu && std::ssize(weights) == m_Gpu->VertexCount()) {
        m_Gpu->SetWeights(weights);
        if (!Redraw::IsDrawing()) RequestRedraw();
        // Raised by hand because this path skips `Changed`, which would throw away the GL copy.
        ++m_Revision;
        if (!m_Vertices.empty()) m_Weights = std::move(weights);  // kept only while the other streams are
        return;
    }
    m_Weights = std::move(weights);
    Changed();
}

void Mesh::SetIndices(std::vector<int> indices, Topology topology) {
    m_Indices = std::move(indices);
    m_Topology = topology;
    Changed();
}

// Each triangle adds its cross product to its three corners. The length of that product is twice
// the triangle's area, so large triangles count for more: one with legs of 2 and 2 adds a length
// of 4, one with legs of 1 and 1 adds 1.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_Vertices.size());
    // Comparing `i + 2` leaves out an incomplete last triangle and copes with an empty list, where
    // `size() - 2` would wrap around. Seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < m_Indices.size(); i += 3) {
        const Vector3& a = m_Vertices[m_Indices[i]];
        const Vector3 normal = glm::cross(m_Vertices[m_Indices[i + 1]] - a, m_Vertices[m_Indices[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[m_Indices[corner]] += normal;
    }
    for (Vector3& normal : normals) {
        // A vertex that no triangle uses keeps a zero normal, as normalizing it would give NaN.
        if (normal != Vector3{}) normal = glm::normalize(normal);
    }
    SetNormals(std::move(normals));
}

void Mesh::Clear() {
    ReleaseStreams();
    m_Bounds = {};
    Changed();
}

// This mesh must not be among the parts, since its own streams are emptied first. `Clear` also
// drops the GL copy and raises the revision, so the streams can be filled directly afterwards.
void Mesh::Combine(std::span<const MeshPlacement> parts) {
    Clear();
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const MeshPlacement& part : parts) {
        vertexCount += part.mesh->m_Vertices.size();
        indexCount += part.mesh->m_Indices.size();
    }
    m_Vertices.reserve(vertexCount);
    m_Normals.reserve(vertexCount);
    m_Indices.reserve(indexCount);

    // Weights for every vertex once any part has some, full where a part has none.
    const bool weighted = std::ranges::any_of(
        parts, [](const MeshPlacement& part) { return !part.weights.empty() || !part.mesh->m_Weights.empty(); });
    if (weighted) m_Weights.reserve(vertexCount);
    for (const auto& [mesh, matrix, weights] : parts) {
        // Indices are shifted past the vertices already there: after a part with 4 vertices, index
        // 0 of the next becomes 4.
        const int base = static_cast<int>(m_Vertices.size());
        // The length of the first column is the uniform scale, and dividing by it leaves the
        // rotation alone. With a scale of 2 the column (2, 0, 0) becomes (1, 0, 0), so normals
        // keep their length.
        const glm::mat3 turn = glm::mat3{matrix} / glm::length(Vector3{matrix[0]});
        for (const int index : mesh->m_Indices) m_Indices.push_back(base + index);
        for (const Vector3& vertex : mesh->m_Vertices) m_Vertices.push_back(MultiplyPoint(matrix, vertex));
        for (const Vector3& normal : mesh->m_Normals) m_Normals.push_back(turn * normal);
        for (const Vector4& tangent : mesh->m_Tangents) m_Tangents.emplace_back(turn * Vector3{tangent}, tangent.w);
        m_Uvs.insert(m_Uvs.end(), mesh->m_Uvs.begin(), mesh->m_Uvs.end());
        m_Colors.insert(m_Colors.end(), mesh->m_Colors.begin(), mesh->m_Colors.end());
        if (!weighted) continue;
        const std::span<const std::uint8_t> own = weights.empty() ? std::span(mesh->m_Weights) : weights;
        // Weights that don't match the part's vertex count are replaced by full ones, which keeps
        // the stream aligned with the vertices.
        if (own.size() == mesh->m_Vertices.size()) {
            m_Weights.insert(m_Weights.end(), own.begin(), own.end());
        } else {
            m_Weights.insert(m_Weights.end(), mesh->m_Vertices.size(), std::uint8_t{255});
        }
    }
    m_Bounds = Bounds::Around(m_Vertices);
}

int Mesh::VertexCount() const {
    return m_Gpu ? m_Gpu->VertexCount() : static_cast<int>(m_Vertices.size());
}

int Mesh::IndexCount() const {
    return m_Gpu ? m_Gpu->IndexCount() : static_cast<int>(m_Indices.size());
}

// The GL copy has to exist before the streams go, because it is built from them.
void Mesh::Upload(bool release) {
    if (!m_Gpu) m_Gpu = std::make_unique<GpuMesh>(*this);
    if (release) ReleaseStreams();
}

void Mesh::Draw() const {
    if (!m_Gpu) m_Gpu = std::make_unique<GpuMesh>(*this);
    m_Gpu->Draw();
}

void Mesh::ReleaseStreams() {
    // Swapping with an empty vector gives the memory back, whereas `clear()` would keep the
    // capacity.
    const auto release = [](auto&... streams) { (std::remove_reference_t<decltype(streams)>{}.swap(streams), ...); };
    release(m_Vertices, m_Normals, m_Tangents, m_Uvs, m_Colors, m_Weights, m_Indices);
}

void Mesh::Changed() {
    // A mesh built while a frame is drawn is that frame's own, as a watched value changed then is.
    if (!Redraw::IsDrawing()) RequestRedraw();
    // The next draw rebuilds the copy from the streams as they are then, so an edit after a
    // release must be accompanied by the other streams too.
    m_Gpu.reset();
    ++m_Revision;
}

}  // namespace Kiln
