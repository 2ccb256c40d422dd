/*
 * Reduces a mesh to its distinct corners and outward planes, and gives up the planes once a face
 * has a corner in front of it.
 */
#include "editor/shapes/ShapeHull.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace Tarvanic::Orivale::Primitives {

ShapeHull ShapeHull::Of(const Kiln::Mesh& mesh) {
    ShapeHull hull;
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Triangles();
    // Relative to the bounding diagonal, so that small and large shapes are merged alike.
    const float tolerance = glm::length(mesh.LocalBounds().Size()) * 1e-4F;
    const Kiln::Vector3 centre = mesh.LocalBounds().Center();
    // Runs before the face loop because the convexity test there needs the full set of corners.
    for (const Kiln::Vector3& v : vertices) {
        const bool known =
            std::ranges::any_of(hull.corners, [&](const Kiln::Vector3& c) { return glm::distance(c, v) < tolerance; });
        if (!known) hull.corners.push_back(v);
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Kiln::Vector3& a = vertices[indices[i]];
        const Kiln::Vector3 normal = glm::cross(vertices[indices[i + 2]] - a, vertices[indices[i + 1]] - a);
        // A triangle without area has no usable normal.
        if (glm::length(normal) < 1e-12F) continue;
        Kiln::Plane plane = Kiln::Plane::Through(a, normal);
        // Facing away from the centre is decided here, so the winding of the triangles does not
        // matter.
        if (plane.SignedDistance(centre) > 0) plane = Kiln::Plane::Through(a, -normal);
        // The mesh is convex only if every corner lies behind every face.
        const bool supporting = std::ranges::all_of(
            hull.corners, [&](const Kiln::Vector3& v) { return plane.SignedDistance(v) <= tolerance; });
        if (!supporting) {
            hull.planes.clear();
            return hull;
        }
        // Triangles of one flat face share a plane: the 12 of a cube leave 6.
        const bool seen = std::ranges::any_of(hull.planes, [&](const Kiln::Plane& other) {
            return glm::dot(other.normal, plane.normal) > 0.9999F &&
                   std::abs(other.distance - plane.distance) < tolerance;
        });
        if (!seen) hull.planes.push_back(plane);
    }
    return hull;
}

}  // namespace Tarvanic::Orivale::Primitives
