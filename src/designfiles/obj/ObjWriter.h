#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kiln {
class Material;
class MeshRenderer;
}

namespace Tarvanic::Orivale::IO {

struct ObjMaterial {
    std::string name;
    std::string textureName;
};

/// Builds the OBJ text of meshes in world space. OBJ space is right-handed, so x is negated and each triangle turned over.
class ObjWriter {
public:
    /// Sets aside room for about this many vertices.
    explicit ObjWriter(std::size_t vertices) { m_Text.reserve(vertices * 96); }

    /// With `includeMaterials` it also names the mesh's material, and notes it for the library.
    void AppendMesh(const Kiln::MeshRenderer& renderer, bool includeMaterials);
    void AppendLibraryReference(std::string_view baseName);

    std::string TakeText() { return std::move(m_Text); }
    /// The MTL text of the materials noted so far.
    std::string MaterialLibrary() const;

private:
    void AppendMaterial(const Kiln::Material& material);

    std::string m_Text;
    std::vector<ObjMaterial> m_Materials;
    int m_VertexOffset = 0;
};

}  // namespace Tarvanic::Orivale::IO
