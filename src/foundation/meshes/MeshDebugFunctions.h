#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Material;
class Mesh;
class MeshRenderer;
struct RaycastHit;
}  // namespace Kiln

namespace TarvanicStudios::Collection::Meshes {

namespace MeshDebugFunctions {

// Wireframes, lifted just off the surface. Call them from a camera's `PostRender`.

/// `lineVerts` are pairs. Adds them, placed by `transform`, to `world`.
void Add_GL_LineMesh(std::span<const Kiln::Vector3> lineVerts, const Kiln::Transform& transform,
                     std::vector<Kiln::Vector3>& world);
void Draw_GL_LineMesh(std::span<const Kiln::Vector3> lineVerts, const Kiln::Transform& transform,
                      const Kiln::Color& col, const Kiln::Material& mat);
void Draw_GL_LineMesh(const Kiln::Mesh& mesh, const Kiln::Transform& transform, const Kiln::Color& col,
                      const Kiln::Material& mat);
/// One polygon of a mesh whose polygons are all fans of `vertsperFace` corners; the first one when `face` is none.
void Draw_GL_LineMeshForTriangle(const Kiln::Mesh& mesh, const Kiln::Transform& transform, const Kiln::Color& col,
                                 const Kiln::Material& mat, int face, int vertsperFace);

// Debug lines around one triangle, for `duration` seconds.

void DrawTriangleOutline(const Kiln::Mesh& mesh, const Kiln::Transform& transform, const Kiln::Color& col, int index,
                         float duration, bool depthTest);
void DrawTriangleOutline(const Kiln::Transform& t, const Kiln::Color& col, int index, float duration, bool depthTest);
void DrawTriangleOutline(const Kiln::RaycastHit& hit, const Kiln::Color& col, int index, float duration,
                         bool depthTest);

}  // namespace MeshDebugFunctions

/// A test component: while it lives, its object's mesh is drawn as lines.
class MeshLinetest : public Kiln::Component {
    void OnFirstFrame() override;
    void OnDestroy() override;

    Kiln::Ref<Kiln::MeshRenderer> meshFilter;
    std::shared_ptr<Kiln::Mesh> meshSource;
    std::shared_ptr<Kiln::Mesh> meshReplacement;
};

}  // namespace TarvanicStudios::Collection::Meshes
