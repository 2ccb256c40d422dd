#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace Kiln {
class Mesh;
}

/// Vertex streams for meshes built in code. The results are finite, even for flat or degenerate input.
namespace TarvanicStudios::Collection::Meshes::MeshStreamFunctions {

using Points = std::span<const Kiln::Vector3>;

/// All opaque white.
std::vector<Kiln::Color> Generate_VertexColors(int num);
/// Projects each vertex along the axis nearest its normal, in units of the mesh's size.
std::vector<Kiln::Vector2> GeneratePlanarUVMapping(Points vertexArray, Points normalArray);
std::vector<Kiln::Vector2> GenerateSphericalUVMapping(Points vertexArray, Points normalArray);
/// A tangent's w is the handedness of the texture there.
std::vector<Kiln::Vector4> CalculateTangents(Points vertexArray, Points normalArray,
                                             std::span<const Kiln::Vector2> uvArray, std::span<const int> faceArray);
void CalculateTangentsForMesh(Kiln::Mesh& sourceMesh);

}  // namespace TarvanicStudios::Collection::Meshes::MeshStreamFunctions
