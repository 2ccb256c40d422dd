#include "devtools/debug/MaterialLogger.h"

#include <algorithm>

#include "editor/finish/PBRMaterialAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/text/EnumNames.h"

namespace Orivale::Demo::Materials {
namespace {

using Kiln::Material;
using Materials = std::vector<const Material*>;
using TarvanicStudios::Core::EnumName;

struct Kind {
    const char* property;
    std::string_view title;
};

// LogUsage picks these by index for its labelled columns, so their order must stay albedo, normal,
// metallic, occlusion.
constexpr Kind kKinds[] = {
    {"_MainTex", "albedo"}, {"_BumpMap", "normal"}, {"_MetallicGlossMap", "metallic"}, {"_OcclusionMap", "occulusion"}};

// The pointer is borrowed and stays valid while the material holds the texture.
const Kiln::Texture* TextureOf(const Material* material, const Kind& kind) {
    return material ? material->Get<std::shared_ptr<Kiln::Texture>>(kind.property).get() : nullptr;
}

// A null material and a material without this texture give the same result.
std::string TextureName(const Material* material, const Kind& kind, const char* missing = "") {
    const Kiln::Texture* texture = TextureOf(material, kind);
    return texture ? texture->m_Name : missing;
}

std::string MaterialName(const Material* material) {
    return material ? material->Name() : "NA";
}

Materials PlanarMaterials(const Tarvanic::Orivale::PBRMaterialAsset& asset) {
    Materials materials;
    // An entry without a planar mapping adds a null, so the list has one item for each entry.
    for (const auto& entry : asset.m_MaterialData) materials.push_back(entry.m_PlanarMapping.get());
    return materials;
}

/// A line for each material, and then the distinct texture names of each kind.
void LogUsage(const Materials& materials, std::string_view place, bool namesMaterials) {
    std::string text = fmt::format("Used In {}\n", place);
    for (const Material* material : materials) {
        text += fmt::format("{}Albedo: {}  Normal: {}  Metallic: {}  Occulusion: {}\n",
                            namesMaterials ? MaterialName(material) + " " : "", TextureName(material, kKinds[0]),
                            TextureName(material, kKinds[1]), TextureName(material, kKinds[2]),
                            TextureName(material, kKinds[3]));
    }
    Kiln::Log::Info("{}", text);

    for (const Kind& kind : kKinds) {
        std::vector<std::string> lines;
        for (const Material* material : materials) {
            const std::string line = TextureName(material, kind) + '\n';
            // A bare line break means there was no texture. Names "a", "", "a", "b" come out as
            // "a" and "b"; two textures that share a name are listed once.
            if (line != "\n" && std::ranges::count(lines, line) == 0) lines.push_back(line);
        }
        Kiln::Log::Info("{} in {}\n{}", kind.title, place, fmt::join(lines, ""));
    }
}

}  // namespace

void MaterialLogger::OnFirstFrame() {
    LogScene();
    // LogComparison and LogAssetTextures use the asset without a test of their own, so they must
    // stay behind this one.
    if (!m_PBRMaterialAsset) return;
    LogComparison();
    LogUsage(PlanarMaterials(*m_PBRMaterialAsset), "m_PlanarMapping", false);
    LogAssetTextures();
}

void MaterialLogger::LogScene() const {
    Materials materials;
    // A material shared by two renderers is added twice and gets two lines in the scene report.
    for (const auto* renderer : Object().GetComponentsInChildren<Kiln::MeshRenderer>())
        materials.push_back(renderer->SharedMaterial().get());
    LogUsage(materials, "Scene", true);
}

void MaterialLogger::LogComparison() const {
    std::string text = fmt::format("Compare Asset: {}\n", m_AssetName);
    for (int index = 0; const auto& entry : m_PBRMaterialAsset->m_MaterialData) {
        const Material* dark = entry.m_DarkShadows.get();
        const Material* planar = entry.m_PlanarMapping.get();
        for (const Kind& kind : kKinds) {
            const std::string first = TextureName(dark, kind, "None");
            const std::string second = TextureName(planar, kind, "None");
            // Compares names, not textures, and two missing ones count as equal. A dark "Brick"
            // against no planar texture prints "Brick / None". The continue belongs to the loop
            // over kinds, so index still advances for each entry.
            if (first == second) continue;
            text += fmt::format("{} Diff {:<12}{} / {}   Textures: {} / {}\n", index, fmt::format("{}:", kind.title),
                                MaterialName(dark), MaterialName(planar), first, second);
        }
        ++index;
    }
    Kiln::Log::Info("{}", text);
}

void MaterialLogger::LogAssetTextures() const {
    std::string text = fmt::format("LogPBRAssetInfo: {} - PlanarMapping\n", m_AssetName);
    for (const Kind& kind : kKinds) {
        text += fmt::format("{} _________________\n", kind.title);
        // Starting with a null makes a missing texture count as already listed, so texture can be
        // used below without a test. Unlike LogUsage, this compares pointers, so two textures of
        // the same name both appear.
        std::vector<const Kiln::Texture*> listed{nullptr};
        for (const Material* material : PlanarMaterials(*m_PBRMaterialAsset)) {
            const Kiln::Texture* texture = TextureOf(material, kind);
            if (std::ranges::count(listed, texture) > 0) continue;
            listed.push_back(texture);
            // The renderer does not filter anisotropically, so the level is always 1.
            text += fmt::format("{:<64}  Size: {} x {}  Format: {}  Ansio: 1  Filter: {}\n", texture->m_Name,
                                texture->Width(), texture->Height(), EnumName(texture->Options().format),
                                EnumName(texture->Options().filter));
        }
        text += '\n';
    }
    Kiln::Log::Info("{}", text);
}

}  // namespace Orivale::Demo::Materials
