/*
 * Keeps the environment cubemap, the background colour and the look of the ground in step with the
 * stored settings. A choice of environment passes through ShowChoice, which stores a valid index,
 * and then SetEnvironmentByIndex, which loads it. A mode passes through SwitchEnvironmentMode,
 * which stores it and turns it into the flags of SetEnvironmentMode. That method also loads the
 * cubemap if the stored index has changed since the last load. The remembered index and mode let
 * these calls tell a change from a repeat.
 */
#include "presentation/stage/EnvironmentManager.h"

#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "settings/CustomSettings.h"
#include "settings/UIColorPresetsAsset.h"
#include "ui/designer/ToolPanelGenericTab.h"

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

namespace {

auto& Settings() {
    return CustomSettings::Settings();
}

constexpr Kiln::Color kWhiteCameraColor{0.98F, 0.98F, 0.98F};

void WarnOfUnknownMode(int mode) {
    Kiln::Log::Warning("EnvironmentManager: SwitchEnvironmentMode: Unknown mode{}", mode);
}

}  // namespace

void EnvironmentManager::OnCreate() {
    m_UndoSystem = Kiln::FindComponent<UndoSystem>();
    // The material's own cubemap is kept to stand in between two environments and to be put back
    // in OnDestroy.
    m_SourceCubemap = m_EnvironmentMaterial->Get<std::shared_ptr<Kiln::Texture>>("_Tex");
    // Nothing is loaded here. While m_LastEnvironmentIndex is still -1, SetEnvironmentMode sees a
    // difference and loads the cubemap.
    ShowChoice(Settings().CurrentEnvironmentIndex);
}

void EnvironmentManager::OnDestroy() {
    SetEnvironmentCubemap(m_SourceCubemap);
}

void EnvironmentManager::ValidateEnvironment(int environment) const {
    // With 5 names, -1 and 5 both become 0. The list needs at least one name, because
    // SetEnvironmentByIndex looks the result up with at(), which throws beyond the end.
    Settings().CurrentEnvironmentIndex =
        environment >= 0 && environment < std::ssize(m_CubemapResourceNames) ? environment : 0;
}

void EnvironmentManager::ShowChoice(int index) const {
    ValidateEnvironment(index);
    if (m_GenericPreviewDisplay) m_GenericPreviewDisplay->SetDefaultIcon(Settings().CurrentEnvironmentIndex);
}

void EnvironmentManager::SetEnvironmentCubemap(const std::shared_ptr<Kiln::Texture>& cubemap) const {
    m_EnvironmentMaterial->Set("_Tex", cubemap);
    Kiln::RenderSettings::Get().environment = cubemap;
}

void EnvironmentManager::SetEnvironmentByIndex() {
    ValidateEnvironment(Settings().CurrentEnvironmentIndex);
    // Another environment: the one shown is let go first, so that two are never held at once. The same one is let go
    // only afterwards, so that an undo does not paint it again.
    if (m_LastEnvironmentIndex != Settings().CurrentEnvironmentIndex && m_CurrentCubemapObject) {
        // Turns the material and the render settings away from the old cubemap before the
        // manager's own pointer to it is dropped.
        SetEnvironmentCubemap(m_SourceCubemap);
        // The shaders' copy from the last frame too.
        Kiln::RenderSettings::Get().globals.erase("_Environment");
        m_CurrentCubemapObject.reset();
    }
    m_LastEnvironmentIndex = Settings().CurrentEnvironmentIndex;
    m_CurrentCubemapObject =
        Kiln::TextureLibrary::Load(environmentPathName[1] + m_CubemapResourceNames.at(m_LastEnvironmentIndex));
    SetEnvironmentCubemap(m_CurrentCubemapObject);
}

void EnvironmentManager::SetEnvironmentUI(int environment) {
    // The undo point comes before the index is changed, so that it can hold the earlier choice.
    if (m_UndoSystem) m_UndoSystem->CreateAnUndoPoint("SetEnvironmentUI");
    Tarvanic::Orivale::TrophyProject::SetTrophyIsDirtyState("SetEnvironmentUI", true);
    SetValidateEnviornmentIndex(environment);
}

void EnvironmentManager::SetValidateEnviornmentIndex(int index) {
    ShowChoice(index);
    SetEnvironmentByIndex();
}

void EnvironmentManager::RestoreEnvironmentMode() {
    SwitchEnvironmentMode(Settings().IFX_EnvironmentMode);
}

void EnvironmentManager::SwitchEnvironmentMode(int modeIndex) {
    // Skybox is taken as the highest mode, so a value past it, or a negative one, falls back to
    // Grid.
    const bool known = modeIndex >= 0 && modeIndex <= static_cast<int>(eEnvironmentMode::Skybox);
    if (!known) WarnOfUnknownMode(modeIndex);
    SwitchEnvironmentMode(known ? static_cast<eEnvironmentMode>(modeIndex) : eEnvironmentMode::Grid);
}

void EnvironmentManager::SwitchEnvironmentMode(eEnvironmentMode mode) {
    // Image is replaced before the comparison and the store, so it is Grid that reaches the
    // settings.
    if (mode == eEnvironmentMode::Image) mode = eEnvironmentMode::Grid;
    if (mode == m_LasteEnvironmentMode) return;
    Settings().IFX_EnvironmentMode = mode;
    switch (mode) {
        case eEnvironmentMode::None: SetEnvironmentMode(false, false, false, false, false); break;
        case eEnvironmentMode::NoGrid: SetEnvironmentMode(true, false, false, false, false); break;
        case eEnvironmentMode::Grid: SetEnvironmentMode(true, false, false, true, false); break;
        case eEnvironmentMode::Skybox: SetEnvironmentMode(false, true, false, true, false); break;
        default: WarnOfUnknownMode(static_cast<int>(mode));
    }
    // Set after the switch, because SetEnvironmentMode empties it. Set any earlier, it would be
    // lost, and the next call with the same mode would apply everything again.
    m_LasteEnvironmentMode = mode;
}

void EnvironmentManager::SetEnvironmentMode(bool showGround, bool showEnvironment, bool /*showBackground*/,
                                            bool visibleGrid, bool useWhiteCam) {
    // A look set directly belongs to no mode, so the next SwitchEnvironmentMode is carried out
    // even for the mode used last.
    m_LasteEnvironmentMode.reset();
    for (Kiln::SceneObject* ground : m_GroundGridSceneObjects) ground->SetActive(showGround);
    m_GroundgridMat->Set("_LineWidth", visibleGrid ? 1.2F : 0.0F);
    SetBackground(useWhiteCam ? kWhiteCameraColor : GetBackgroundColor(Settings().IFX_BackgroundColorMode));
    if (Kiln::Camera* camera = Kiln::Camera::Main()) {
        camera->m_ClearMode = showEnvironment ? Kiln::Camera::ClearMode::Sky : Kiln::Camera::ClearMode::SolidColor;
    }
    if (m_LastEnvironmentIndex != Settings().CurrentEnvironmentIndex) SetEnvironmentByIndex();
}

Kiln::Color EnvironmentManager::GetBackgroundColor(BackgroundColorMode colorMode) {
    const auto& presets = Tarvanic::Orivale::UI::UIColorPresetsAsset::Current();
    switch (colorMode) {
        case BackgroundColorMode::Dark: return presets.m_CameraBackgroundDark;
        case BackgroundColorMode::Light: return presets.m_CameraBackgroundOld;
        default: return presets.m_CameraBackgroundLight;
    }
}

void EnvironmentManager::RefreshBackgroundColor() const {
    SetBackground(GetBackgroundColor(Settings().IFX_BackgroundColorMode));
}

void EnvironmentManager::SetBackground(const Kiln::Color& color) const {
    m_GroundgridMat->Set("_Color", color);
    if (Kiln::Camera* camera = Kiln::Camera::Main()) camera->m_Background = color;
}

float EnvironmentManager::environmentLodValue() {
    return Settings().IFX_EnvironmentLodLevel;
}

void EnvironmentManager::SetEnvironmentLodValue(float value) const {
    if (!m_CurrentCubemapObject) return;
    Settings().IFX_EnvironmentLodLevel = value;
    // A cubemap of 11 levels gives 11 / 2 = 5, so a value of 0.6 shows level 3.
    const int blurriest = m_CurrentCubemapObject->MipCount() / 2;
    m_EnvironmentMaterial->Set("_LodLevel", static_cast<float>(blurriest) * value);
}
