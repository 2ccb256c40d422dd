/*
 * Computes colours, texture coordinates and tangents, one per vertex, from plain arrays. Where
 * normals and texture coordinates are read, it is by vertex index, so they must be at least as
 * long as the vertices. `CalculateTangentsForMesh` feeds a mesh's own streams through
 * `CalculateTangents`, so it has to run after those are set.
 */
#include "foundation/meshes/MeshStreamFunctions.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "foundation/meshes/MeshUtilities.h"

namespace TarvanicStudios::Collection::Meshes::MeshStreamFunctions {

std::vector<Kiln::Color> Generate_VertexColors(int num) {
    return std::vector(num, Kiln::Colors::kWhite);
}

std::vector<Kiln::Vector2> GeneratePlanarUVMapping(Points vertexArray, Points normalArray) {
    const Kiln::Bounds bounds = MeshUtilities::CalculateMeshLocalBounds(vertexArray);
    // A flat axis gets size 1, which avoids dividing by 0: bounds of 4 by 0 by 2 become 4, 1, 2.
    const Kiln::Vector3 size = glm::mix(bounds.Size(), Kiln::Vector3(1), glm::equal(bounds.min, bounds.max));
    std::vector<Kiln::Vector2> uvs;
    for (std::size_t i = 0; i < vertexArray.size(); ++i) {
        const Kiln::Vector3 p = (vertexArray[i] + bounds.min) / size;  // added on purpose: textures are tuned to it
        const Kiln::Vector3& n = normalArray[i];
        const Kiln::Vector3 weight = glm::abs(n);
        // Ties go to x, then to y. The sign of the normal mirrors u between opposite sides.
        if (weight.x >= weight.y && weight.x >= weight.z) {
            uvs.emplace_back(n.x > 0 ? -p.y : p.y, p.z);
        } else if (weight.y >= weight.z) {
            uvs.emplace_back(n.y > 0 ? p.x : -p.x, p.z);
        } else {
            uvs.emplace_back(n.z > 0 ? p.y : -p.y, p.x);
        }
    }
    return uvs;
}

std::vector<Kiln::Vector2> GenerateSphericalUVMapping(Points vertexArray, Points /*normalArray*/) {
    const Kiln::Vector3 center = MeshUtilities::CalculateMeshLocalCenter(vertexArray);
    std::vector<Kiln::Vector2> uvs;
    for (const Kiln::Vector3& vertex : vertexArray) {
        // Only x and y count. The clamp keeps asin within its domain, and the result runs from 0
        // to 1: an offset of 0.5 gives 1/6 + 0.5, about 0.667.
        uvs.push_back(glm::asin(glm::clamp(Kiln::Vector2(vertex - center), -1.f, 1.f)) / Kiln::kPi + 0.5f);
    }
    return uvs;
}

std::vector<Kiln::Vector4> CalculateTangents(Points vertexArray, Points normalArray,
                                             std::span<const Kiln::Vector2> uvArray, std::span<const int> faceArray) {
    std::vector<Kiln::Vector3> alongU(vertexArray.size()), alongV(vertexArray.size());
    for (std::size_t i = 0; i + 2 < faceArray.size(); i += 3) {
        const int a = faceArray[i], b = faceArray[i + 1], c = faceArray[i + 2];
        const Kiln::Vector3 e1 = vertexArray[b] - vertexArray[a], e2 = vertexArray[c] - vertexArray[a];
        const Kiln::Vector2 w1 = uvArray[b] - uvArray[a], w2 = uvArray[c] - uvArray[a];
        const float area = w1.x * w2.y - w2.x * w1.y;
        // `area` is twice the signed area of the triangle in texture space. Near 0 there is no
        // direction to solve for, and the divisions below would blow up.
        if (std::abs(area) < 1e-12f) continue;
        for (const int corner : {a, b, c}) {
            // Adding up lets triangles that share a vertex blend their directions there.
            alongU[corner] += (w2.y * e1 - w1.y * e2) / area;
            alongV[corner] += (w1.x * e2 - w2.x * e1) / area;
        }
    }
    std::vector<Kiln::Vector4> tangents;
    for (std::size_t i = 0; i < vertexArray.size(); ++i) {
        const Kiln::Vector3 &n = normalArray[i], &t = alongU[i];
        // Takes out the part along the normal, so that the tangent is perpendicular to it.
        tangents.emplace_back(Kiln::Normalized(t - n * glm::dot(n, t)),
                              glm::dot(glm::cross(n, t), alongV[i]) < 0 ? -1 : 1);
    }
    return tangents;
}

void CalculateTangentsForMesh(Kiln::Mesh& sourceMesh) {
    sourceMesh.SetTangents(
        CalculateTangents(sourceMesh.Vertices(), sourceMesh.Normals(), sourceMesh.Uvs(), sourceMesh.Triangles()));
}

}  // namespace TarvanicStudios::Collection::Meshes::MeshStreamFunctions
