#pragma once

#include <memory>
#include <string>

#include "editor/finish/PBRMaterialAsset.h"
#include "engine/scene/Component.h"
#include "settings/SettingsEnums.h"

namespace Kiln {
class Shader;
}

class MaterialTextureResourceLoader;
class UndoSystem;
namespace Tarvanic::Orivale::UI {
class ToolPanelGenericTab;
}

namespace TarvanicStudios::Orivale::AtomBehaviours {

class AtomManager;

/// Owns the finishes, and applies the design's one finish to all its atoms.
class AtomMaterialManager : public Kiln::Component {
public:
    using eMaterialType = Features::ApplicationSettings::eMaterialType;

    /// 0 for an index outside the list.
    int ValidatetMaterialIndex(int index) const;
    const std::shared_ptr<Kiln::Material>& GetAtomMaterialByIndex(int index) const;
    std::string GetCurrentMaterialName() const;
    std::string GetCurrentShaderName() const;

    /// The user's choice, which can be undone.
    void SetCurrentMaterialFromUI(int index);
    void SetCurrentMaterial(int index, bool updateMeshes);

    /// On only while a mirror renders.
    void FlipReflectionOnCurrentMaterial(bool on) const;
    void FlipReflectionDisableAllMaterials() const;
    void SetShaderQuality(bool highQuality) const;
    void SetMetalMaterialTextures() const;

    Kiln::Ref<Tarvanic::Orivale::UI::ToolPanelGenericTab> m_GenericPreviewDisplay;
    std::shared_ptr<Tarvanic::Orivale::PBRMaterialAsset> m_PBRMaterialAsset;
    std::shared_ptr<Kiln::Shader> m_StandardPlanarMapping;
    /// Optional.
    std::shared_ptr<MaterialTextureResourceLoader> m_MaterialTextureResourceLoader;

private:
    void OnCreate() override;
    void OnDisable() override;

    Kiln::Material& CurrentMaterial() const;

    Kiln::Ref<AtomManager> m_AtomManager;
    Kiln::Ref<UndoSystem> m_UndoSystem;
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
