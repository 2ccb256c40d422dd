/*
 * Swaps the metallic and bump textures of one atom material at a time for test versions, and puts
 * the originals back. The constructor stores the originals by material index, and the later steps
 * work from that store, so it has to be filled while the materials still carry their own textures.
 * LoadResourceTextures restores all the materials first, then loads the variant picked in the
 * settings.
 */
#include "presentation/stage/MaterialTextureResourceLoader.h"

#include "editor/finish/AtomMaterialManager.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "settings/CustomSettings.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

namespace {

using TexturePointer = std::shared_ptr<Kiln::Texture>;

constexpr const char* kMetallic = "_MetallicGlossMap";
constexpr const char* kBump = "_BumpMap";

/// Returns the path that it loaded from.
std::string LoadTestVersion(Kiln::Material& material, const char* property, const TexturePointer& source,
                            bool compressed) {
    const std::string path = fmt::format("MaterialTextureTests/{}/{}", compressed ? "Compressed" : "TrueColor",
                                         source ? source->m_Name : "");
    // A property without a source texture is left alone, though the path is still returned for the
    // log.
    if (source) material.Set(property, Kiln::TextureLibrary::Load(path));
    return path;
}

}  // namespace

MaterialTextureResourceLoader::MaterialTextureResourceLoader(const AtomMaterialManager& amm)
    : m_AtomMaterialManager(amm) {
    CacheSourceTextures();
}

void MaterialTextureResourceLoader::CacheSourceTextures() {
    for (int index = 0; index < std::ssize(m_SourceTextures); ++index) {
        const Kiln::Material& material = *m_AtomMaterialManager.GetAtomMaterialByIndex(index);
        m_SourceTextures[index] = {material.Get<TexturePointer>(kMetallic), material.Get<TexturePointer>(kBump)};
    }
}

void MaterialTextureResourceLoader::RestoreAllMaterials() const {
    for (int index = 0; index < std::ssize(m_SourceTextures); ++index) {
        Kiln::Material& material = *m_AtomMaterialManager.GetAtomMaterialByIndex(index);
        // Null originals are written back too, so both properties return to exactly what was
        // stored; RestoreMaterialTextures skips them instead.
        material.Set(kMetallic, m_SourceTextures[index].metalic);
        material.Set(kBump, m_SourceTextures[index].bump);
    }
}

void MaterialTextureResourceLoader::RestoreMaterialTextures(int index) const {
    if (index < 0 || index >= std::ssize(m_SourceTextures)) return;
    Kiln::Material& material = *m_AtomMaterialManager.GetAtomMaterialByIndex(index);
    const auto& [metalic, bump] = m_SourceTextures[index];
    if (metalic) material.Set(kMetallic, metalic);
    if (bump) material.Set(kBump, bump);
}

void MaterialTextureResourceLoader::LoadResourceTextures(int index) const {
    // Runs before the index is checked, so an index outside the range, such as -1, simply ends the
    // test.
    RestoreAllMaterials();
    if (index < 0 || index >= std::ssize(m_SourceTextures)) return;
    const int test = CustomSettings::Settings().TextureResourceFormatTest;
    if (test < 0 || test > 3) return Kiln::Log::Warning("LoadResourceTextures Unknown index");

    Kiln::Material& material = *m_AtomMaterialManager.GetAtomMaterialByIndex(index);
    // Test 0 loads both textures as true colour, 1 both compressed, 2 only the metallic one
    // compressed and 3 only the bump one compressed.
    const std::string metallic =
        LoadTestVersion(material, kMetallic, m_SourceTextures[index].metalic, test == 1 || test == 2);
    const std::string bump = LoadTestVersion(material, kBump, m_SourceTextures[index].bump, test == 1 || test == 3);
    Kiln::Log::Warning("--------------- LoadResourceTextures: {}\n{} - {}", material.Name(), metallic, bump);
}
