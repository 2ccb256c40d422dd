#include "designfiles/obj/ObjWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/compile.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Tarvanic::Orivale::IO {

namespace {

using Kiln::Vector3;

/// Room for any one line of numbers.
constexpr std::size_t kLongestLine = 128;

/// At most seven significant digits. A large design has millions of numbers, nearly all of them in the range where one
/// multiplication finds the digits several times faster than a general conversion does.
char* WriteNumber(char* out, float value) {
    const double magnitude = std::abs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e6)) return value == 0 ? fmt::format_to(out, "0") : fmt::format_to(out, FMT_COMPILE("{:.7G}"), value);

    static constexpr std::array kPowers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    int decimals = 1;
    while (decimals < 10 && magnitude * kPowers[decimals] < 1e6) ++decimals;
    auto digits = static_cast<unsigned>(magnitude * kPowers[decimals] + 0.5);
    for (; decimals > 0 && digits % 10 == 0; digits /= 10) --decimals;

    std::array<char, 16> text{};
    char* first = text.end();
    for (int place = 0; digits > 0 || place <= decimals; ++place, digits /= 10) {
        if (place == decimals && place > 0) *--first = '.';
        *--first = static_cast<char>('0' + digits % 10);
    }
    if (value < 0) *--first = '-';
    return std::copy(first, text.end(), out);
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

/// One line for each value. A facet's corners share their normal, so a repeated line is copied.
template <class Value, class Convert>
void AppendLines(std::string& text, std::string_view keyword, const std::vector<Value>& values, Convert convert) {
    std::array<char, kLongestLine> line{};
    char* end = nullptr;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 0 || values[i] != values[i - 1]) end = WriteLine(line.data(), keyword, convert(values[i]));
        text.append(line.data(), static_cast<std::size_t>(end - line.data()));
    }
}

void AppendFaces(std::string& text, const std::vector<int>& corners, int firstNumber, bool hasUvs) {
    std::array<char, kLongestLine> line{'f'};
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        char* out = line.data() + 1;
        for (const int corner : {corners[i + 1], corners[i], corners[i + 2]}) {
            *out++ = ' ';
            const char* number = out;
            const char* numberEnd = out = std::to_chars(out, line.end(), firstNumber + corner).ptr;
            *out++ = '/';
            if (hasUvs) out = std::copy(number, numberEnd, out);
            *out++ = '/';
            out = std::copy(number, numberEnd, out);
        }
        *out++ = '\n';
        text.append(line.data(), static_cast<std::size_t>(out - line.data()));
    }
}

Vector3 Mirrored(const Vector3& v) { return {-v.x, v.y, v.z}; }

}  // namespace

void ObjWriter::AppendMesh(const Kiln::MeshRenderer& renderer, bool includeMaterials) {
    const Kiln::Mesh& mesh = *renderer.SharedMesh();
    const Kiln::Matrix4& toWorld = renderer.Transform().LocalToWorld();
    const Kiln::Quaternion rotation = renderer.Transform().Rotation();

    m_Text += "g " + renderer.Name() + '\n';
    AppendLines(m_Text, "v", mesh.Vertices(), [&](const Vector3& v) { return Mirrored(Kiln::MultiplyPoint(toWorld, v)); });
    m_Text += '\n';
    AppendLines(m_Text, "vn", mesh.Normals(), [&](const Vector3& n) { return Mirrored(rotation * n); });
    m_Text += '\n';
    AppendLines(m_Text, "vt", mesh.Uvs(), std::identity{});
    m_Text += '\n';
    if (includeMaterials && renderer.SharedMaterial()) AppendMaterial(*renderer.SharedMaterial());
    AppendFaces(m_Text, mesh.Triangles(), m_VertexOffset + 1, !mesh.Uvs().empty());
    m_VertexOffset += static_cast<int>(mesh.Vertices().size());
}

void ObjWriter::AppendMaterial(const Kiln::Material& material) {
    m_Text += fmt::format("usemtl {0}\nusemap {0}\n", material.Name());
    if (std::ranges::find(m_Materials, material.Name(), &ObjMaterial::name) != m_Materials.end()) return;
    const auto texture = material.Get<std::shared_ptr<Kiln::Texture>>("_MainTex");
    m_Materials.push_back({material.Name(), texture ? texture->m_Name : ""});
}

void ObjWriter::AppendLibraryReference(std::string_view baseName) { m_Text += fmt::format("mtllib ./{}.mtl\n", baseName); }

std::string ObjWriter::MaterialLibrary() const {
    std::string text;
    for (const ObjMaterial& material : m_Materials) {
        text += fmt::format("\nnewmtl {}\nKa  0.6 0.6 0.6\nKd  0.6 0.6 0.6\nKs  0.9 0.9 0.9\nd  1.0\nNs  0.0\nillum 2\nmap_Kd {}\n\n\n", material.name, material.textureName);
    }
    return text;
}

}  // namespace Tarvanic::Orivale::IO
