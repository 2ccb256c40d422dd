#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kiln {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Kiln

namespace Tarvanic::Orivale::IO {

struct ObjMaterial {
    std::string name;
    std::string textureName;
};

/// Builds the OBJ text of meshes in world space. OBJ space is right-handed, so x is negated and each triangle turned
/// over. The meshes must not change while it lives.
class ObjWriter {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// In ASCII, any other character of a name becomes a question mark.
    enum class Encoding { Utf8, Ascii };

    /// Sets aside room for about this many vertices.
    ObjWriter(std::size_t vertices, Encoding encoding);

    /// With `includeMaterials` it also names the mesh's material, and notes it for the library.
    void AppendMesh(const Kiln::MeshRenderer& renderer, bool includeMaterials);
    void AppendLibraryReference(std::string_view baseName);

    Bytes TakeText() { return std::move(m_Text); }
    /// The MTL text of the materials noted so far.
    Bytes MaterialLibrary() const;

private:
    /// For each value of a mesh, the index of the first that equals it. Flat shading repeats most values, and copying
    /// a line is far cheaper than formatting it.
    struct Repeats {
        std::vector<int> vertices;
        std::vector<int> normals;
        std::vector<int> uvs;
    };

    const Repeats& RepeatsOf(const Kiln::Mesh& mesh);
    Bytes Encode(std::string_view text) const;
    void AppendText(std::string_view text);
    void AppendMaterial(const Kiln::Material& material);
    /// Runs `write`, which fills at most `lines` lines from the position it is given and returns their end.
    template <class Write>
    void AppendBlock(std::size_t lines, Write write);

    Encoding m_Encoding;
    Bytes m_Text;
    std::vector<char> m_Block;
    std::unordered_map<const Kiln::Mesh*, Repeats> m_Repeats;
    std::vector<ObjMaterial> m_Materials;
    int m_VertexOffset = 0;
};

}  // namespace Tarvanic::Orivale::IO
