#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Bounds.h"

namespace Kiln {
class Mesh;
}

namespace TarvanicStudios::Collection::Meshes {

namespace MeshUtilities {

Kiln::Bounds CalculateMeshLocalBounds(std::span<const Kiln::Vector3> inVerts);
/// The mean of the vertices.
Kiln::Vector3 CalculateMeshLocalCenter(std::span<const Kiln::Vector3> inVerts);
void NonUniformScaling(float scaleZ, std::span<Kiln::Vector3> vertices);
/// An estimate in bytes.
int CalculateMemoryRequirements(const Kiln::Mesh& mesh, bool log);

}  // namespace MeshUtilities

namespace MeshConstructs {

/// A quad that shows the top left `u` by `v` of a texture.
std::shared_ptr<Kiln::Mesh> BuildGuiQuad(std::string name, float u, float v, float width, float height,
                                         float ratioWidth, float ratioHeight, bool isCentered);

}  // namespace MeshConstructs

}  // namespace TarvanicStudios::Collection::Meshes
