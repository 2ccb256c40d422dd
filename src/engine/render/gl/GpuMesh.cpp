#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <array>
#include <ranges>

#include <GLES3/gl3.h>

#include "engine/core/Static.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace Kiln {
namespace {

struct Stream {
    std::span<const std::byte> bytes;
    GLint components;
};

/// Empty unless it has a value for every vertex.
template <class T>
Stream StreamOf(const std::vector<T>& values, std::size_t vertexCount) {
    return {std::as_bytes(std::span{values.data(), values.size() == vertexCount ? vertexCount : 0}),
            sizeof(T) / sizeof(float)};
}

/// A software driver keeps every triangle that it has not drawn yet in main memory. This lets it paint two large meshes
/// while the next is prepared, so that preparing and painting seldom wait on each other, and fall no further behind.
class Backlog {
public:
    Backlog() = default;
    Backlog(const Backlog&) = delete;
    Backlog& operator=(const Backlog&) = delete;
    ~Backlog() {
        for (GLsync painting : m_Painting) glDeleteSync(painting);
    }

    void Add(int indices) {
        constexpr int kLargeMesh = 10'000;
        constexpr GLuint64 kPatienceNanoseconds = 1'000'000'000;
        if (!m_IsSoftware || indices < kLargeMesh) return;
        GLsync& oldest = m_Painting[m_Next];
        if (oldest) glClientWaitSync(oldest, 0, kPatienceNanoseconds);
        glDeleteSync(oldest);
        oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        m_Next = (m_Next + 1) % m_Painting.size();
        glFlush();
    }

private:
    bool m_IsSoftware = GraphicsDevice::Query().IsSoftware();
    std::array<GLsync, 2> m_Painting{};  ///< In the order they were drawn, from `m_Next` on
    std::size_t m_Next = 0;
};

Static<Backlog> s_Backlog;

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : m_VertexCount(static_cast<int>(mesh.Vertices().size())),
      m_IndexCount(static_cast<int>(mesh.Triangles().size())),
      m_Mode(mesh.IndexTopology() == Mesh::Topology::Lines ? GL_LINES : GL_TRIANGLES) {
    const std::size_t count = mesh.Vertices().size();
    const std::array streams{StreamOf(mesh.Vertices(), count), StreamOf(mesh.Normals(), count),
                             StreamOf(mesh.Uvs(), count), StreamOf(mesh.Colors(), count),
                             StreamOf(mesh.Tangents(), count)};
    GLsizeiptr total = 0;
    for (const Stream& stream : streams) total += std::ssize(stream.bytes);

    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    GLintptr offset = 0;
    for (GLuint location = 0; location < streams.size(); ++location) {
        const Stream& stream = streams[location];
        if (stream.bytes.empty()) continue;
        glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(stream.bytes), stream.bytes.data());
        glVertexAttribPointer(location, stream.components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(location);
        offset += std::ssize(stream.bytes);
    }
    // A mesh that shares no vertices and lists them in order needs no indices.
    m_IsIndexed =
        m_IndexCount > m_VertexCount || !std::ranges::equal(mesh.Triangles(), std::views::iota(0, m_IndexCount));
    if (m_IsIndexed) {
        const auto indices = std::as_bytes(std::span{mesh.Triangles()});
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    if (mesh.Weights().size() == count) SetWeights(mesh.Weights());
}

void GpuMesh::SetWeights(std::span<const std::uint8_t> weights) {
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Weights);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(weights.size_bytes()), weights.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(5, 1, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
    glEnableVertexAttribArray(5);
    glBindVertexArray(0);
    m_HasWeights = true;
}

void GpuMesh::Draw() const {
    glBindVertexArray(m_Layout);
    glVertexAttrib4f(3, 1, 1, 1, 1);  // white where the mesh has no colours
    if (!m_HasWeights) glVertexAttrib1f(5, 1);
    if (m_IsIndexed) {
        glDrawElements(m_Mode, m_IndexCount, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(m_Mode, 0, m_IndexCount);
    }
    s_Backlog->Add(m_IndexCount);
}

}  // namespace Kiln
