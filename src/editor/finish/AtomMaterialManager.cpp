/*
 * Keeps the design's finish as an index into the material list and hands the matching material to
 * the atoms. The index lives in the application settings, not in this component, so other code
 * that reads the setting sees a change at once. Lookups by index go through one validation that
 * falls back to the first finish. The reflection keyword is set on the shared materials
 * themselves, which is why it is cleared for the whole list when the component starts and when it
 * is disabled.
 */
#include "editor/finish/AtomMaterialManager.h"

#include "editor/atoms/AtomManager.h"
#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "presentation/stage/MaterialTextureResourceLoader.h"
#include "settings/CustomSettings.h"
#include "ui/designer/ToolPanelGenericTab.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {

using Features::ApplicationSettings::CustomSettings;

namespace {

constexpr const char* kFlipReflection = "FLIP_REFLECTION";

// Returns a reference, so assigning to the result writes the setting itself. `PrimitiveContainer`
// reads the same setting when it picks the material for a freshly combined mesh.
int& CurrentIndex() {
    return CustomSettings::Settings().CurrentMaterialIndex;
}

}  // namespace

void AtomMaterialManager::OnCreate() {
    m_AtomManager = Kiln::FindComponent<AtomManager>();
    m_UndoSystem = Kiln::FindComponent<UndoSystem>();
    if (m_GenericPreviewDisplay) m_GenericPreviewDisplay->SetDefaultIcon(CurrentIndex());
    FlipReflectionDisableAllMaterials();
    SetShaderQuality(CustomSettings::Settings().CapEnableHighQualityShaders);
}

void AtomMaterialManager::OnDisable() {
    // The materials are held through shared pointers and can outlive this component, so a keyword
    // left on would stay with them.
    FlipReflectionDisableAllMaterials();
    if (m_MaterialTextureResourceLoader) m_MaterialTextureResourceLoader->RestoreAllMaterials();
}

// With 5 finishes, 4 stays 4, while 5 and -1 both become 0. An empty list also gives 0, so
// `GetAtomMaterialByIndex` needs at least one finish.
int AtomMaterialManager::ValidatetMaterialIndex(int index) const {
    return index >= 0 && index < std::ssize(m_PBRMaterialAsset->m_MaterialData) ? index : 0;
}

// The reference points into the asset's vector and holds only until that list is changed.
const std::shared_ptr<Kiln::Material>& AtomMaterialManager::GetAtomMaterialByIndex(int index) const {
    return m_PBRMaterialAsset->m_MaterialData[ValidatetMaterialIndex(index)].m_PlanarMapping;
}

Kiln::Material& AtomMaterialManager::CurrentMaterial() const {
    return *GetAtomMaterialByIndex(CurrentIndex());
}

std::string AtomMaterialManager::GetCurrentMaterialName() const {
    return CurrentMaterial().Name();
}

std::string AtomMaterialManager::GetCurrentShaderName() const {
    return CurrentMaterial().Shader().Name();
}

void AtomMaterialManager::SetCurrentMaterialFromUI(int index) {
    // Must come before the change, while the setting still holds the old index.
    m_UndoSystem->CreateAnUndoPoint("SetCurrentMaterialFromUI");
    SetCurrentMaterial(index, true);
}

void AtomMaterialManager::SetCurrentMaterial(int index, bool updateMeshes) {
    Tarvanic::Orivale::TrophyProject::SetTrophyIsDirtyState("SetCurrentMaterial", true);
    // The validated index is stored, so an index outside the list is never kept and the icon,
    // atoms and textures below all agree.
    CurrentIndex() = ValidatetMaterialIndex(index);
    if (m_GenericPreviewDisplay) m_GenericPreviewDisplay->SetDefaultIcon(CurrentIndex());
    // With `updateMeshes` off, the setting, icon and textures still change, but the atoms are not
    // given the new material here.
    if (updateMeshes) m_AtomManager->UpdateMaterials(GetAtomMaterialByIndex(CurrentIndex()));
    SetMetalMaterialTextures();
}

// Acts on the finish that is current at the time of the call, so on and off reach the same
// material only if the finish does not change in between.
void AtomMaterialManager::FlipReflectionOnCurrentMaterial(bool on) const {
    CurrentMaterial().SetKeyword(kFlipReflection, on);
}

void AtomMaterialManager::FlipReflectionDisableAllMaterials() const {
    for (const auto& finish : m_PBRMaterialAsset->m_MaterialData)
        finish.m_PlanarMapping->SetKeyword(kFlipReflection, false);
}

void AtomMaterialManager::SetShaderQuality(bool highQuality) const {
    m_StandardPlanarMapping->SetMaximumLod(highQuality ? 600 : 200);
}

void AtomMaterialManager::SetMetalMaterialTextures() const {
    if (m_MaterialTextureResourceLoader) m_MaterialTextureResourceLoader->LoadResourceTextures(CurrentIndex());
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
