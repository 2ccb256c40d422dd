#pragma once

#include <array>
#include <memory>

namespace Kiln {
class Texture;
}

namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomMaterialManager;
}

/// A developer's test of texture formats: swaps a finish's maps for test versions, and puts them back.
class MaterialTextureResourceLoader {
public:
    using AtomMaterialManager = TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;

    explicit MaterialTextureResourceLoader(const AtomMaterialManager& amm);

    void CacheSourceTextures();
    void RestoreAllMaterials() const;
    void RestoreMaterialTextures(int index) const;
    /// Restores every finish, then gives this one the versions that `TextureResourceFormatTest` chooses.
    void LoadResourceTextures(int index) const;

private:
    struct SourceTextures {
        std::shared_ptr<Kiln::Texture> metalic;
        std::shared_ptr<Kiln::Texture> bump;
    };

    const AtomMaterialManager& m_AtomMaterialManager;
    std::array<SourceTextures, 5> m_SourceTextures;
};
