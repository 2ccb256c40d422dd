#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Kiln {
class MeshRenderer;
class Transform;
}  // namespace Kiln

namespace Tarvanic::Orivale::IO {

using ObjMeshes = std::span<Kiln::MeshRenderer* const>;

/// Exports the meshes of a root and its active descendants, without materials. A `folder` ends with its separator.
namespace ExportTrophyToObj {

/// False, with an error line, if there is no mesh or the file cannot be written.
bool ExportRootToFile(const Kiln::Transform& root, const std::string& folder, const std::string& baseName);
/// As ASCII. False, with an error line, if there is no mesh.
bool ExportRootToBinary(const Kiln::Transform& root, const std::string& baseName, std::vector<std::uint8_t>& objBytes,
                        std::vector<std::uint8_t>& mtlBytes);

/// `includeMaterials` only adds the reference to a library, and that library, which is empty.
bool MeshesToFile(ObjMeshes meshes, const std::string& folder, const std::string& baseName, bool includeMaterials);
void MeshesToBinary(ObjMeshes meshes, const std::string& baseName, std::vector<std::uint8_t>& objBytes,
                    std::vector<std::uint8_t>& mtlBytes, bool includeMaterials);

bool CreateTargetFolder(const std::string& folder);

}  // namespace ExportTrophyToObj

/// The same with every mesh's material, and a material library beside the file.
namespace ExportSceneToObj {

bool MeshToFile(Kiln::MeshRenderer& mesh, const std::string& folder, const std::string& baseName);
bool ExportWholeSelectionToSingleFile(const Kiln::Transform& root, const std::string& folder,
                                      const std::string& baseName);

}  // namespace ExportSceneToObj

}  // namespace Tarvanic::Orivale::IO
