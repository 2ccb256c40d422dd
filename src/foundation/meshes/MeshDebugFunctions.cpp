/*
 * Draws the edges of triangles as lines, either straight through the graphics layer or as a
 * replacement mesh. The drawing functions get their pairs of points from `EdgePoints` or the
 * caller, move them to world space and submit them, as one batch or as single debug lines.
 * `MeshLinetest` builds a line mesh from `EdgeIndices` instead, gives it to the renderer on the
 * first frame and puts the source back on destruction.
 */
#include "foundation/meshes/MeshDebugFunctions.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace TarvanicStudios::Collection::Meshes {
namespace {

// Scales points about the object's own origin before the transform, so the lift grows with
// distance: a vertex 2 units out moves by 0.02 and one at the origin not at all.
constexpr float kLift = 1.01f;

int TriangleCount(const Kiln::Mesh& mesh) {
    return static_cast<int>(mesh.Triangles().size() / 3);
}

/// Three index pairs for each of `count` triangles, as far as the mesh has them.
std::vector<int> EdgeIndices(const Kiln::Mesh& mesh, int first, int count) {
    std::vector<int> edges;
    // A negative `first` gives no edges, and a range past the end is cut short, so callers may
    // pass an index unchecked.
    for (int triangle = first; triangle >= 0 && triangle < std::min(first + count, TriangleCount(mesh)); ++triangle) {
        for (const int corner : {0, 1, 1, 2, 2, 0}) edges.push_back(mesh.Triangles()[3 * triangle + corner]);
    }
    return edges;
}

std::vector<Kiln::Vector3> EdgePoints(const Kiln::Mesh& mesh, int first, int count) {
    std::vector<Kiln::Vector3> points;
    for (const int index : EdgeIndices(mesh, first, count)) points.push_back(mesh.Vertices()[index]);
    return points;
}

}  // namespace

namespace MeshDebugFunctions {

void Add_GL_LineMesh(std::span<const Kiln::Vector3> lineVerts, const Kiln::Transform& transform,
                     std::vector<Kiln::Vector3>& world) {
    for (const Kiln::Vector3& point : lineVerts) world.push_back(transform.TransformPoint(point * kLift));
}

void Draw_GL_LineMesh(std::span<const Kiln::Vector3> lineVerts, const Kiln::Transform& transform,
                      const Kiln::Color& col, const Kiln::Material& mat) {
    std::vector<Kiln::Vector3> inWorld;
    Add_GL_LineMesh(lineVerts, transform, inWorld);
    Kiln::Graphics::DrawLines(inWorld, col, mat);
}

void Draw_GL_LineMesh(const Kiln::Mesh& mesh, const Kiln::Transform& transform, const Kiln::Color& col,
                      const Kiln::Material& mat) {
    Draw_GL_LineMesh(EdgePoints(mesh, 0, TriangleCount(mesh)), transform, col, mat);
}

void Draw_GL_LineMeshForTriangle(const Kiln::Mesh& mesh, const Kiln::Transform& transform, const Kiln::Color& col,
                                 const Kiln::Material& mat, int face, int vertsperFace) {
    if (vertsperFace <= 0) return;
    // A value of 3 means one triangle per face, while other counts take as many triangles as
    // corners. With 4, face 2 starts at triangle 8 and covers 8 to 11.
    const int perFace = vertsperFace == 3 ? 1 : vertsperFace;
    const int first = face >= 0 && face < TriangleCount(mesh) / perFace ? face * perFace : 0;
    Draw_GL_LineMesh(EdgePoints(mesh, first, perFace), transform, col, mat);
}

void DrawTriangleOutline(const Kiln::Mesh& mesh, const Kiln::Transform& transform, const Kiln::Color& col, int index,
                         float duration, bool depthTest) {
    const std::vector<Kiln::Vector3> points = EdgePoints(mesh, index, 1);
    // The points come in pairs, and there are none when `index` is outside the mesh, so nothing is
    // drawn then.
    for (std::size_t i = 0; i < points.size(); i += 2) {
        Kiln::Graphics::DrawDebugLine(transform.TransformPoint(points[i]), transform.TransformPoint(points[i + 1]), col,
                                      duration, depthTest);
    }
}

void DrawTriangleOutline(const Kiln::Transform& t, const Kiln::Color& col, int index, float duration, bool depthTest) {
    if (const auto* renderer = t.Object().GetComponent<Kiln::MeshRenderer>()) {
        DrawTriangleOutline(*renderer->SharedMesh(), t, col, index, duration, depthTest);
    }
}

void DrawTriangleOutline(const Kiln::RaycastHit& hit, const Kiln::Color& col, int index, float duration,
                         bool depthTest) {
    // `index` counts triangles in the collider's mesh, not in one that a renderer holds.
    DrawTriangleOutline(*hit.collider->SharedMesh(), hit.collider->Transform(), col, index, duration, depthTest);
}

}  // namespace MeshDebugFunctions

void MeshLinetest::OnFirstFrame() {
    Kiln::Log::Info("START");
    meshFilter = GetComponent<Kiln::MeshRenderer>();
    meshSource = meshFilter->SharedMesh();
    // A new mesh, because the source is shared and must stay as it is for `OnDestroy` to put back.
    meshReplacement = std::make_shared<Kiln::Mesh>("LineMesh");
    meshReplacement->SetVertices(meshSource->Vertices());
    meshReplacement->SetNormals(meshSource->Normals());
    meshReplacement->SetTangents(meshSource->Tangents());
    // The vertices were copied in the same order, so the source's indices still fit. Each triangle
    // gives six of them, so 12 triangles become 72.
    meshReplacement->SetIndices(EdgeIndices(*meshSource, 0, TriangleCount(*meshSource)), Kiln::Mesh::Topology::Lines);
    meshFilter->SetSharedMesh(meshReplacement);
    Kiln::Log::Info("Verts: {} , Indices: {}", meshReplacement->VertexCount(), meshReplacement->IndexCount());
}

void MeshLinetest::OnDestroy() {
    Kiln::Log::Info("DESTROY");
    // Without this the renderer would keep the line mesh after the component is gone.
    if (meshFilter) meshFilter->SetSharedMesh(meshSource);
    meshReplacement.reset();
}

}  // namespace TarvanicStudios::Collection::Meshes
