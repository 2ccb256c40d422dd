/*
 * Makes the materials of the trophy finishes from a small table of numbers. For each finish a
 * shader paints a metallic map and a normal map, which go into one material together with the
 * colour and gloss. The same maps are also registered in the texture library in two sizes, as
 * functions that paint them from a copy of the table's entry. The table, the names and the asset
 * share one order, which is the finish index.
 */
#include "app/stage/Finishes.h"

#include "editor/finish/PBRMaterialAsset.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureLibrary.h"

namespace Orivale::App {
namespace {

using namespace Kiln;

// One row of the table below. The rows are matched to the names by position alone, so a new finish
// needs its name and its row at the same place.
struct Finish {
    Color color;
    float metallic;
    float glossiness;
    /// Waves across the map; unequal counts give a brushed look.
    Vector2 grain;
    float relief;
    /// A clear coat's reflectance head-on and its glossiness; none when the reflectance is 0.
    Vector2 glaze{};
};

// Metals take their colour from what they mirror; porcelain is a white body under a clear glaze.
constexpr std::array<Finish, kFinishNames.size()> kFinishes{{
    {Color::Hex(0xFFC45C), 1, 0.84F, {3, 3}, 0.45F},
    {Color::Hex(0xF2F3F5), 1, 0.9F, {3, 3}, 0.3F},
    {Color::Hex(0xC7794A), 1, 0.7F, {9, 9}, 0.8F},
    {Color::Hex(0x6A707A), 1, 0.58F, {2, 32}, 0.3F},
    {Color::Hex(0xF4F1EB), 0, 0.25F, {2, 2}, 0.2F, {0.04F, 0.97F}},
}};

struct SurfaceMap {
    const char* property;
    const char* suffix;
    int pass;
};
// Ties a shader property of the finished material to the suffix of its texture's name and to the
// painter's pass that draws it.
constexpr std::array<SurfaceMap, 2> kMaps{{{"_MetallicGlossMap", "_metallic", 0}, {"_BumpMap", "_normal", 1}}};

constexpr int kMapSize = 128;

std::shared_ptr<Texture> PaintMap(const Finish& finish, int pass, int size) {
    Material painter{Shader::Load("finish_maps")};
    painter.Set("_Grain", finish.grain);
    painter.Set("_Relief", finish.relief);
    const auto picture = RenderTexture::Temporary(Vector2Int{size});
    Graphics::Blit(nullptr, picture.get(), painter, pass);
    // Copies the pixels into a texture of its own, which can repeat and have mipmaps and does not
    // depend on the temporary target.
    return std::make_shared<Texture>(picture->ReadPixels(),
                                     TextureOptions{.wrap = TextureWrap::Repeat, .mipmaps = true});
}

std::shared_ptr<Material> MakeMaterial(const std::string& name, const Finish& finish) {
    const auto material = std::make_shared<Material>(Shader::Load("planar_mapping"), name);
    material->Set("_Color", finish.color.Linear());
    material->Set("_Metallic", finish.metallic);
    material->Set("_Glossiness", finish.glossiness);
    material->Set("_Glaze", finish.glaze);
    material->SetKeyword("GLAZE", finish.glaze.x > 0);
    // The comparison is exact, so a metallic value of 0.9 would leave the keyword off. Gold gets
    // METAL without GLAZE; porcelain, with metallic 0 and a reflectance of 0.04, gets GLAZE
    // without METAL.
    material->SetKeyword("METAL", finish.metallic == 1);
    for (const SurfaceMap& map : kMaps) {
        const std::shared_ptr<Texture> texture = PaintMap(finish, map.pass, kMapSize);
        texture->m_Name = name + map.suffix;
        // The material keeps this texture; the functions registered below paint new ones under
        // names such as "MaterialTextureTests/TrueColor/gold_metallic". They capture copies of the
        // finish and the map, although both are references here.
        material->Set(map.property, texture);
        // GL ES 3.0 cannot compress, so the compressed test version saves its memory by having half the size.
        TextureLibrary::Register("MaterialTextureTests/TrueColor/" + texture->m_Name,
                                 [=] { return PaintMap(finish, map.pass, kMapSize); });
        TextureLibrary::Register("MaterialTextureTests/Compressed/" + texture->m_Name,
                                 [=] { return PaintMap(finish, map.pass, kMapSize / 2); });
    }
    return material;
}

}  // namespace

Color FinishColor(int index) {
    // The colour as the table has it, without the conversion to linear that the material gets. An
    // index outside the table throws.
    return kFinishes.at(index).color;
}

std::shared_ptr<Tarvanic::Orivale::PBRMaterialAsset> MakeFinishes() {
    const auto asset = std::make_shared<Tarvanic::Orivale::PBRMaterialAsset>();
    for (std::size_t i = 0; i < kFinishes.size(); ++i) {
        const std::shared_ptr<Material> material = MakeMaterial(kFinishNames[i], kFinishes[i]);
        // One material fills all three slots, so a change made through one of them shows in the
        // others.
        asset->m_MaterialData.push_back({.m_PlanarMapping = material, .m_DarkShadows = material, .m_Legacy = material});
    }
    return asset;
}

}  // namespace Orivale::App
