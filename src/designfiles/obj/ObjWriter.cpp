/*
 * Formats renderers as OBJ text, mostly through bare character pointers into a scratch block that
 * AppendBlock sizes beforehand and then copies into the text. For each mesh the positions, normals
 * and texture coordinates come first, then the material lines, which apply to the faces after
 * them, and then the faces. Faces use numbers that run on through the whole text, so
 * m_VertexOffset links each mesh to those before it.
 */
#include "designfiles/obj/ObjWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <map>

#include <fmt/format.h>

#include "engine/platform/Memory.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/bytes/TypeConverter.h"

namespace Tarvanic::Orivale::IO {

namespace {

using Kiln::Vector3;

// Pieces of text are copied at these fixed sizes, which takes a few instructions, and the excess is overwritten.
constexpr std::size_t kLongestNumber = 16;
// The longest number has 13 characters, such as -1.234567E-05, so a vn line takes at most 2 + 3 *
// 14 + 1 = 45 bytes.
constexpr std::size_t kLongestVectorLine = 48;
/// Room for any one line, with that excess.
constexpr std::size_t kLongestLine = 128;
constexpr std::size_t kBytesPerVertex = 96;

// Takes zero, very small, very large and non-finite values. A negative zero becomes a plain 0, and
// 12345678 comes out as 1.234568E+07.
char* WriteAnyNumber(char* out, float value) {
    char* end = std::to_chars(out, out + kLongestNumber, value == 0 ? 0 : value, std::chars_format::general, 7).ptr;
    std::replace(out, end, 'e', 'E');
    return end;
}

/// At most seven significant digits. A large design has millions of numbers, nearly all of them in the range where one
/// multiplication finds the digits several times faster than a general conversion does.
char* WriteNumber(char* out, float value) {
    const double magnitude = std::abs(value);
    // Written as a negation so that NaN, for which both comparisons fail, also goes to the general
    // path.
    if (!(magnitude >= 1e-4 && magnitude < 1e6)) return WriteAnyNumber(out, value);

    static constexpr std::array kPowers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    // Scales the value to a seven-digit integer, then drops trailing zeros, but only those after
    // the point. 2.5 becomes 2500000 with six decimals, then 25 with one; 100 becomes 1000000 with
    // four, then 100 with none.
    int decimals = 1;
    while (decimals < 10 && magnitude * kPowers[decimals] < 1e6) ++decimals;
    auto digits = static_cast<unsigned>(magnitude * kPowers[decimals] + 0.5);
    for (; decimals > 0 && digits % 10 == 0; digits /= 10) --decimals;

    // The digits are laid down backwards from the middle, so the fixed-size copy can start
    // anywhere in the first half and stay inside the array. For 0.05 the digits run out after the
    // 5, and the loop goes on to add the zeros and the point.
    std::array<char, 2 * kLongestNumber> text{};
    char* const end = text.data() + kLongestNumber;
    char* first = end;
    for (int place = 0; digits > 0 || place <= decimals; ++place, digits /= 10) {
        if (place == decimals && place > 0) *--first = '.';
        *--first = static_cast<char>('0' + digits % 10);
    }
    if (value < 0) *--first = '-';
    std::memcpy(out, first, kLongestNumber);
    return out + (end - first);
}

template <glm::length_t N>
char* WriteLine(char* out, std::string_view keyword, const glm::vec<N, float>& values) {
    out = std::ranges::copy(keyword, out).out;
    for (glm::length_t i = 0; i < N; ++i) {
        *out++ = ' ';
        out = WriteNumber(out, values[i]);
    }
    *out++ = '\n';
    return out;
}

// Compares the raw values before any transform, so one result serves each renderer of the mesh.
// The values A, B, A give 0, 1, 0.
template <class Value>
std::vector<int> FindRepeats(const std::vector<Value>& values) {
    std::map<std::array<float, Value::length()>, int> firstIndices;
    std::vector<int> repeats;
    for (const Value& value : values) {
        std::array<float, Value::length()> key{};
        std::copy_n(&value[0], key.size(), key.begin());
        repeats.push_back(firstIndices.try_emplace(key, static_cast<int>(repeats.size())).first->second);
    }
    return repeats;
}

/// One line for each value, and then an empty one.
template <class Value, class Convert>
char* WriteLines(char* out, std::string_view keyword, const std::vector<Value>& values, const std::vector<int>& repeats,
                 Convert convert) {
    std::vector<const char*> starts(values.size() + 1, out);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (const std::size_t first = repeats[i]; first < i) {
            // The fixed 48 bytes can reach past the earlier line into the place being written, as
            // when a short line is repeated at once, so this must be memmove and not memcpy. Only
            // the true length is then counted.
            std::memmove(out, starts[first], kLongestVectorLine);
            out += starts[first + 1] - starts[first];
        } else {
            out = WriteLine(out, keyword, convert(values[i]));
        }
        starts[i + 1] = out;
    }
    *out++ = '\n';
    return out;
}

// Swaps the first two corners to reverse the winding, which the mirrored x calls for. Corners 0,
// 1, 2 with firstNumber 1 give "f 2/2/2 1/1/1 3/3/3", or "f 2//2 1//1 3//3" without texture
// coordinates.
char* WriteFaces(char* out, const std::vector<int>& corners, int firstNumber, bool hasUvs) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        *out++ = 'f';
        for (const int corner : {corners[i + 1], corners[i], corners[i + 2]}) {
            std::array<char, kLongestNumber> number{};
            const auto length = std::to_chars(number.begin(), number.end(), firstNumber + corner).ptr - number.data();
            const auto writeField = [&](char separator, bool isFilled) {
                *out++ = separator;
                std::memcpy(out, number.data(), number.size());
                if (isFilled) out += length;
            };
            writeField(' ', true);
            writeField('/', hasUvs);
            writeField('/', true);
        }
        *out++ = '\n';
    }
    return out;
}

Vector3 Mirrored(const Vector3& v) {
    return {-v.x, v.y, v.z};
}

}  // namespace

ObjWriter::ObjWriter(std::size_t vertices, Encoding encoding) : m_Encoding(encoding) {
    m_Text.reserve(vertices * kBytesPerVertex);
    Kiln::Memory::ExpectToFill(m_Text.data(), m_Text.capacity());
}

template <class Write>
void ObjWriter::AppendBlock(std::size_t lines, Write write) {
    // The block only grows, so later meshes reuse it. Nothing checks bounds during the writing, so
    // `lines` must be a true upper limit; the extra line leaves room for the empty lines and the
    // excess of fixed-size copies.
    m_Block.resize(std::max(m_Block.size(), (lines + 1) * kLongestLine));
    const auto* end = reinterpret_cast<const std::uint8_t*>(write(m_Block.data()));
    m_Text.insert(m_Text.end(), reinterpret_cast<const std::uint8_t*>(m_Block.data()), end);
}

void ObjWriter::AppendMesh(const Kiln::MeshRenderer& renderer, bool includeMaterials) {
    const Kiln::Mesh& mesh = *renderer.SharedMesh();
    const Repeats& repeats = RepeatsOf(mesh);
    const Kiln::Matrix4& toWorld = renderer.Transform().LocalToWorld();
    const Kiln::Quaternion rotation = renderer.Transform().Rotation();
    const auto point = [&](const Vector3& v) { return Mirrored(Kiln::MultiplyPoint(toWorld, v)); };
    const auto direction = [&](const Vector3& n) { return Mirrored(rotation * n); };

    AppendText("g " + renderer.Name() + '\n');
    AppendBlock(mesh.Vertices().size() + mesh.Normals().size() + mesh.Uvs().size(), [&](char* out) {
        out = WriteLines(out, "v", mesh.Vertices(), repeats.vertices, point);
        out = WriteLines(out, "vn", mesh.Normals(), repeats.normals, direction);
        return WriteLines(out, "vt", mesh.Uvs(), repeats.uvs, std::identity{});
    });
    if (includeMaterials && renderer.SharedMaterial()) AppendMaterial(*renderer.SharedMaterial());
    AppendBlock(mesh.Triangles().size() / 3,
                [&](char* out) { return WriteFaces(out, mesh.Triangles(), m_VertexOffset + 1, !mesh.Uvs().empty()); });
    // After a first mesh of 4 vertices, corner 0 of the next one is written as number 5.
    m_VertexOffset += static_cast<int>(mesh.Vertices().size());
}

// Keyed by the mesh's address, so renderers that share a mesh search it once. References into an
// unordered_map survive later insertions.
const ObjWriter::Repeats& ObjWriter::RepeatsOf(const Kiln::Mesh& mesh) {
    const auto [entry, isNew] = m_Repeats.try_emplace(&mesh);
    if (isNew) entry->second = {FindRepeats(mesh.Vertices()), FindRepeats(mesh.Normals()), FindRepeats(mesh.Uvs())};
    return entry->second;
}

ObjWriter::Bytes ObjWriter::Encode(std::string_view text) const {
    if (m_Encoding == Encoding::Utf8) return {text.begin(), text.end()};
    return TarvanicStudios::Features::TypeConverter::TypeConverterBase::ConvertStringToByteArray(text);
}

void ObjWriter::AppendText(std::string_view text) {
    const Bytes bytes = Encode(text);
    m_Text.insert(m_Text.end(), bytes.begin(), bytes.end());
}

void ObjWriter::AppendMaterial(const Kiln::Material& material) {
    AppendText(fmt::format("usemtl {0}\nusemap {0}\n", material.Name()));
    // Each use gets its usemtl line, but a name enters the library once, with the texture of the
    // first material that bore it.
    if (std::ranges::find(m_Materials, material.Name(), &ObjMaterial::name) != m_Materials.end()) return;
    const auto texture = material.Get<std::shared_ptr<Kiln::Texture>>("_MainTex");
    m_Materials.push_back({material.Name(), texture ? texture->m_Name : ""});
}

void ObjWriter::AppendLibraryReference(std::string_view baseName) {
    AppendText(fmt::format("mtllib ./{}.mtl\n", baseName));
}

// Call it after the meshes are appended, as only AppendMesh leads to materials being noted.
ObjWriter::Bytes ObjWriter::MaterialLibrary() const {
    std::string text;
    for (const ObjMaterial& material : m_Materials) {
        text += fmt::format(
            "\nnewmtl {}\nKa  0.6 0.6 0.6\nKd  0.6 0.6 0.6\nKs  0.9 0.9 0.9\nd  1.0\nNs  0.0\nillum 2\nmap_Kd {}\n\n\n",
            material.name, material.textureName);
    }
    return Encode(text);
}

}  // namespace Tarvanic::Orivale::IO
