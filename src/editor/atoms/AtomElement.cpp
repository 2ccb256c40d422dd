/*
 * Gives an atom its own texture coordinates and answers simple questions about its record. Each
 * triangle is taken to world space, projected onto the coordinate plane it faces most, and the
 * result is stored in a new mesh that belongs to this atom. The coordinates depend on the pose at
 * the time of the call, so they have to be projected again after the atom has moved.
 */
#include "editor/atoms/AtomElement.h"

#include <cassert>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "editor/DesignerTags.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/meshes/MeshStreamFunctions.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
namespace {

using Features::ApplicationSettings::CustomSettings;

/// Onto the coordinate plane that faces the normal most squarely. A tie goes to the plane across x.
Kiln::Vector2 Project(const Kiln::Vector3& point, const Kiln::Vector3& normal) {
    // Only the relative sizes count, so the normal need not have unit length, and opposite faces
    // share a plane. A normal of (0.1, -0.9, 0.3) picks x and z. A triangle without area has a
    // zero normal and falls through to the last line.
    const Kiln::Vector3 n = glm::abs(normal);
    if (n.z > n.x && n.z > n.y) return {point.y, point.x};
    if (n.y > n.x && n.y > n.z) return {point.x, point.z};
    return {point.y, point.z};
}

}  // namespace

AtomElement& AtomElement::Of(const Kiln::Transform& atom) {
    auto* record = atom.Object().GetComponent<AtomElement>();
    // The check is gone in builds with NDEBUG, so callers must make sure that the object has a
    // record.
    assert(record);
    return *record;
}

void AtomElement::ReprojectUVVertexStream(const Kiln::Mesh& srcMesh, const Kiln::Transform& xform) {
    const std::vector<Kiln::Vector3>& vertices = srcMesh.Vertices();
    const std::vector<int>& corners = srcMesh.Triangles();
    const float scale = CustomSettings::Settings().EnableWorldPlanarScale;
    // Scaling the world position sets how densely the texture repeats: with a scale of 0.5, a
    // corner at x = 4 gets the coordinate 2.
    const auto inWorld = [&](std::size_t corner) { return scale * xform.TransformPoint(vertices[corners[corner]]); };

    std::vector<Kiln::Vector2> uvs(vertices.size());
    // Written as i + 2 so that an empty list ends the loop at once; size() - 2 would wrap around,
    // being unsigned.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Kiln::Vector3 p[] = {inWorld(i), inWorld(i + 1), inWorld(i + 2)};
        const Kiln::Vector3 normal = glm::cross(p[0] - p[2], p[1] - p[2]);
        // Coordinates are stored per vertex, so a vertex shared by several triangles keeps the
        // projection of the last one listed.
        for (std::size_t k = 0; k < 3; ++k) uvs[corners[i + k]] = Project(p[k], normal);
    }

    // A separate mesh is filled because the source is the shape's mesh, which other atoms of that
    // shape draw as well.
    auto stream = std::make_shared<Kiln::Mesh>(srcMesh.Name());
    stream->SetVertices(vertices);
    stream->SetNormals(srcMesh.Normals());
    stream->SetTriangles(corners);
    // Calculated tangents depend on the new coordinates, so this step has to come before uvs is
    // moved away below.
    stream->SetTangents(
        CustomSettings::Settings().EnableMeshPlanarTangents
            ? Collection::Meshes::MeshStreamFunctions::CalculateTangents(vertices, srcMesh.Normals(), uvs, corners)
            : srcMesh.Tangents());
    stream->SetUvs(std::move(uvs));
    _additionalVertexStreamMesh = std::move(stream);
}

bool AtomElement::IsOnGround() const {
    const Kiln::Transform* parent = Transform().Parent();
    // False for an atom without a parent, and also for the root of a chain in the clone area,
    // whose parent has another tag.
    return parent && parent->Object().Tag() == DesignerTags::kRootCreation;
}

std::string AtomElement::ToString() const {
    // An atom without a renderer is printed as "False", just like one whose renderer is disabled.
    const auto* renderer = GetComponent<Kiln::MeshRenderer>();
    return fmt::format(
        "{}  UID: {} ({}), TypeID: {}  ParentUID: {} ({})  FaceIndex: {}  UpIndex: {}  Offset: {}  Rotation: {}  "
        "Renderer: {}",
        Name(), _atomUID, _saveAtomUID, Tarvanic::Orivale::Primitives::ToString(_atomTypeID), _parentUID,
        _saveParentUID, _parentFaceIndex, _upIndex, _offsetIndex, _rotationIndex,
        renderer && renderer->IsEnabled() ? "True" : "False");
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
