/*
 * Measures, scales and builds simple meshes. The measuring functions only read what they are
 * given, while `NonUniformScaling` changes the caller's vertices in place and `BuildGuiQuad`
 * returns a new mesh.
 */
#include "foundation/meshes/MeshUtilities.h"

#include <numeric>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace TarvanicStudios::Collection::Meshes {

Kiln::Bounds MeshUtilities::CalculateMeshLocalBounds(std::span<const Kiln::Vector3> inVerts) {
    return Kiln::Bounds::Around(inVerts);
}

Kiln::Vector3 MeshUtilities::CalculateMeshLocalCenter(std::span<const Kiln::Vector3> inVerts) {
    // Avoids dividing by a count of 0.
    if (inVerts.empty()) return {};
    return std::accumulate(inVerts.begin(), inVerts.end(), Kiln::Vector3(0)) / static_cast<float>(inVerts.size());
}

void MeshUtilities::NonUniformScaling(float scaleZ, std::span<Kiln::Vector3> vertices) {
    for (Kiln::Vector3& vertex : vertices) vertex.z *= scaleZ;
}

int MeshUtilities::CalculateMemoryRequirements(const Kiln::Mesh& mesh, bool log) {
    // A quad with 4 vertices, 4 normals, 4 texture coordinates and 6 indices comes to 96 + 24 + 32
    // = 152.
    const auto bytes =
        static_cast<int>((mesh.Vertices().size() + mesh.Normals().size()) * 12 + mesh.Tangents().size() * 16 +
                         mesh.Triangles().size() * 4 + (mesh.Uvs().size() + mesh.Colors().size()) * 8);
    if (log) {
        Kiln::Log::Info("Mesh: {} - Memory: {} Bytes {:.4f} MB  - Vertices: {}  Triangles: {}", mesh.Name(), bytes,
                        static_cast<float>(bytes) / (1 << 20), mesh.Vertices().size(), mesh.Triangles().size());
    }
    return bytes;
}

std::shared_ptr<Kiln::Mesh> MeshConstructs::BuildGuiQuad(std::string name, float u, float v, float width, float height,
                                                         float ratioWidth, float ratioHeight, bool isCentered) {
    const Kiln::Vector2 size{width * ratioWidth, height * ratioHeight};
    const Kiln::Vector2 min = isCentered ? -size / 2.f : Kiln::Vector2(0), max = min + size;
    auto quad = std::make_shared<Kiln::Mesh>(std::move(name));
    // For positive sizes the order is bottom left, top left, top right, bottom right. The texture
    // coordinates must follow it, and the two triangles share the diagonal from 0 to 2.
    quad->SetVertices({{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}});
    // With `u` 0.5 and `v` 0.25 this spans 0 to 0.5 across and 0.75 to 1 upwards.
    quad->SetUvs({{0, 1 - v}, {0, 1}, {u, 1}, {u, 1 - v}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    // Normals follow from the vertices and triangles, so this comes after both.
    quad->RecalculateNormals();
    return quad;
}

}  // namespace TarvanicStudios::Collection::Meshes
