/*
 * Turns the renderers under a root, or those a caller passes in, into OBJ text that is written to
 * disk or handed back as bytes. Exports from a root first gather the usable meshes and stop when
 * there are none; renderers from a caller go straight on. Both then run through one ObjWriter,
 * which yields the geometry text and after it the material library. The Materials value decides
 * how much of the material side is written.
 */
#include "designfiles/obj/ExportTrophyToObj.h"

#include <algorithm>
#include <array>

#include "designfiles/obj/ObjWriter.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvanic::Orivale::IO {

namespace {

// None writes neither an mtllib line nor a library file. LibraryOnly writes both, but the library
// stays empty because no mesh notes a material. Named also puts usemtl lines before the faces, and
// those materials fill the library.
enum class Materials { None, LibraryOnly, Named };

/// Logs an error under the caller's name if there are none.
std::vector<Kiln::MeshRenderer*> CollectMeshes(const Kiln::Transform& root, const char* caller) {
    std::vector<Kiln::MeshRenderer*> meshes = root.Object().GetComponentsInChildren<Kiln::MeshRenderer>();
    // Write and AppendMesh dereference the shared mesh unchecked, so renderers without one must be
    // dropped here.
    std::erase_if(meshes,
                  [](const Kiln::MeshRenderer* mesh) { return !mesh->SharedMesh() || !mesh->Object().IsActive(); });
    if (meshes.empty())
        Kiln::Log::Error(
            "{}: Objects not exported. Make sure at least some of your selected objects have mesh filters!", caller);
    return meshes;
}

// Counts the vertices of the whole list first, so that the writer can reserve its buffer in one
// go. Renderers that share a mesh count each time, since each gets its own lines.
ObjWriter Write(ObjMeshes meshes, const std::string& baseName, Materials materials, ObjWriter::Encoding encoding) {
    std::size_t vertices = 0;
    for (const Kiln::MeshRenderer* mesh : meshes) vertices += mesh->SharedMesh()->Vertices().size();
    ObjWriter writer{vertices, encoding};
    if (materials != Materials::None) writer.AppendLibraryReference(baseName);
    for (const Kiln::MeshRenderer* mesh : meshes) writer.AppendMesh(*mesh, materials == Materials::Named);
    return writer;
}

bool WriteFiles(ObjMeshes meshes, const std::string& folder, const std::string& baseName, Materials materials) {
    if (!ExportTrophyToObj::CreateTargetFolder(folder)) return false;
    ObjWriter writer = Write(meshes, baseName, materials, ObjWriter::Encoding::Utf8);
    // The text is moved out, but the materials noted along the way stay in the writer, so the
    // library can still be built afterwards. If the .mtl then fails, the .obj is already on disk
    // although the result is false.
    if (!ExportTrophyToFile::WriteFile(folder + baseName + ".obj", writer.TakeText())) return false;
    return materials == Materials::None ||
           ExportTrophyToFile::WriteFile(folder + baseName + ".mtl", writer.MaterialLibrary());
}

bool ExportRoot(const char* caller, const Kiln::Transform& root, const std::string& folder, const std::string& baseName,
                Materials materials) {
    const std::vector<Kiln::MeshRenderer*> meshes = CollectMeshes(root, caller);
    if (meshes.empty() || !WriteFiles(meshes, folder, baseName, materials)) return false;
    Kiln::Log::Info("{}: Objects exported: Exported {} objects to {}{}", caller, meshes.size(), folder, baseName);
    return true;
}

}  // namespace

bool ExportTrophyToObj::ExportRootToFile(const Kiln::Transform& root, const std::string& folder,
                                         const std::string& baseName) {
    return ExportRoot("ExportRootToFile", root, folder, baseName, Materials::None);
}

bool ExportTrophyToObj::ExportRootToBinary(const Kiln::Transform& root, const std::string& baseName,
                                           std::vector<std::uint8_t>& objBytes, std::vector<std::uint8_t>& mtlBytes) {
    const std::vector<Kiln::MeshRenderer*> meshes = CollectMeshes(root, "ExportRootToBinary");
    // Returning here leaves both byte vectors as the caller passed them.
    if (meshes.empty()) return false;
    MeshesToBinary(meshes, baseName, objBytes, mtlBytes, false);
    Kiln::Log::Info("ExportRootToBinary: Objects exported: Exported {} objects to {}", meshes.size(), baseName);
    return true;
}

bool ExportTrophyToObj::MeshesToFile(ObjMeshes meshes, const std::string& folder, const std::string& baseName,
                                     bool includeMaterials) {
    return WriteFiles(meshes, folder, baseName, includeMaterials ? Materials::LibraryOnly : Materials::None);
}

void ExportTrophyToObj::MeshesToBinary(ObjMeshes meshes, const std::string& baseName,
                                       std::vector<std::uint8_t>& objBytes, std::vector<std::uint8_t>& mtlBytes,
                                       bool includeMaterials) {
    ObjWriter writer = Write(meshes, baseName, includeMaterials ? Materials::LibraryOnly : Materials::None,
                             ObjWriter::Encoding::Ascii);
    objBytes = writer.TakeText();
    mtlBytes = writer.MaterialLibrary();
}

bool ExportTrophyToObj::CreateTargetFolder(const std::string& folder) {
    if (Kiln::Files::CreateFolder(folder)) return true;
    Kiln::Log::Error("ExportSceneToObj: Error! Failed to create target folder!");
    return false;
}

bool ExportSceneToObj::MeshToFile(Kiln::MeshRenderer& mesh, const std::string& folder, const std::string& baseName) {
    // The one-element array is a temporary that lives until WriteFiles has returned, which is as
    // long as the span needs it. Nothing is filtered here, so the renderer must have a shared
    // mesh.
    return WriteFiles(std::array{&mesh}, folder, baseName, Materials::Named);
}

bool ExportSceneToObj::ExportWholeSelectionToSingleFile(const Kiln::Transform& root, const std::string& folder,
                                                        const std::string& baseName) {
    return ExportRoot("ExportSceneToObj", root, folder, baseName, Materials::Named);
}

}  // namespace Tarvanic::Orivale::IO
