/*
 * Shows the engine's quality settings and changes them while the application runs. The quality
 * level is picked in a drop-down that OnShow creates, OnLateUpdate polls and OnHide destroys. The
 * other values are read afresh on each draw through index functions and written back through the
 * matching setters, so the panel holds no copy that could go stale. A button hands the resulting
 * state to the custom settings.
 */
#include "devtools/panels/tools/DevPanel_GraphicsQuality.h"

#include "devtools/diagnostics/DisplayText.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"
#include "settings/device/ManagerGraphicsQuality.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using namespace IMGUIWidgets;
using namespace Managers::ManagerGraphicsQuality;
using ApplicationSettings::CustomSettings;
using Kiln::QualitySettings;

// Grid changes the local index through a reference, and the setter runs only if it differs
// afterwards, so clicking the selected cell applies nothing. The cells must be in the order of the
// indices that the setter expects: in {"Off", "2x", "4x", "8x"}, a click on "4x" passes 2.
void IndexGrid(Title title, int index, void (*apply)(int), const std::vector<std::string>& cells,
               bool isEnabled = true) {
    const int before = index;
    Grid(title, index, cells, static_cast<int>(cells.size()), isEnabled);
    if (index != before) apply(index);
}

void Warn(std::string_view text) {
    LabelInfo(std::nullopt, text, {.highlight = WidgetStyles::WarningColor, .fitText = true});
}

// Reads the engine's own values rather than the indices behind the grids, so it shows what a
// setter really left in place.
std::string StatusLine() {
    const QualitySettings& q = QualitySettings::Get();
    return fmt::format(
        "Texture: {}   AA: {}   V-Sync: {}   PixelLights: {}   Aniso: {}   Weights: {}   Cascade: {}   Type: {}   "
        "Rays: {}",
        q.masterTextureLimit, q.antiAliasing, q.vSyncCount, q.pixelLightCount, DisplayText(q.anisotropicFiltering),
        BlendWeightsText(q.blendWeights), q.shadowCascades, DisplayText(q.shadowProjection), q.particleRaycastBudget);
}

}  // namespace

// Logs each raw value beside the index derived from it, which makes a wrong mapping between the
// two visible.
void DevPanel_GraphicsQuality::LogSettings() {
    const QualitySettings& q = QualitySettings::Get();
    Kiln::Log::Info(
        "shadowProjection: {}   m_ShadowProjectionIndex: {}   blendWeights:   {}   m_BlendWeightIndex: {}   "
        "shadowCascades: {}   m_CascadesIndex: {}   antiAliasing: {}   m_AntiAliasingIndex: {}",
        DisplayText(q.shadowProjection), shadowProjectionIndex(), BlendWeightsText(q.blendWeights), blendWeightsIndex(),
        q.shadowCascades, shadowCascadesIndex(), q.antiAliasing, antiAliasingIndex());
}

void DevPanel_GraphicsQuality::OnShow() {
    Kiln::Log::Warning("SetQualitySettingsFromManager");
    DropDownList::Elements names;
    // The names keep the order of Levels(), so a position in the drop-down is the level number
    // itself, both for the initial selection and in OnLateUpdate.
    for (const Kiln::QualityLevel& level : QualitySettings::Levels()) names.emplace_back(level.name);
    m_DDMKilnQualityNames = Object().AddComponent<IMGUIWidgets_DropDown>();
    m_DDMKilnQualityNames->Initialise("Kiln Quality Level", std::move(names), QualitySettings::Get().level, 5,
                                      *WidgetStyles::m_DeveloperSkin);
}

void DevPanel_GraphicsQuality::OnHide() {
    if (m_DDMKilnQualityNames) Kiln::Destroy(*m_DDMKilnQualityNames);
}

// Needs the drop-down made by OnShow. A new level is taken up here rather than during drawing,
// where the index returned by the drop-down is ignored.
void DevPanel_GraphicsQuality::OnLateUpdate() {
    if (int level = 0; m_DDMKilnQualityNames->HasSelectionChanged(level)) QualitySettings::Get().level = level;
}

void DevPanel_GraphicsQuality::GUI_Content() {
    m_DDMKilnQualityNames->DrawDropDownPlaceHolder(ContentOrigin(), true);
    Warn("Changing Quality on some Android devices can lead to a crash");
    SectionGap();
    DrawSettings();
    SectionGap();
    if (ButtonOffset("Assign To Custom Settings")) CustomSettings::Settings().SetCustomSettingsFromKilnQuality();
    SectionGap();
    LabelFullInfo(StatusLine(), {.highlight = Kiln::Colors::kCyan});
}

void DevPanel_GraphicsQuality::DrawSettings() {
    // A reference into the shared settings, so the toggle is stored at once and, in the same pass,
    // decides whether the grid below accepts clicks.
    bool& isEditable = CustomSettings::Settings().AntiAliasingIsEditable;
    GridBool("Anti-Aliasing Editable", isEditable);
    IndexGrid("Anti-Aliasing", antiAliasingIndex(), SetAntiAliasingIndex, {"Off", "2x", "4x", "8x"}, isEditable);
    Warn("Changing AA on some Android devices can lead to a crash");
    IndexGrid("Anisotropic", anisotropicIndex(), SetAnisotropicIndex, {"Disabled", "Per Texture", "Force On"});
    IndexGrid("Bone Blend Weights", blendWeightsIndex(), SetBlendWeightsIndex, {"One", "Two", "Four"});
    IndexGrid("Shadow Cascades", shadowCascadesIndex(), SetShadowCascadesIndex, {"Zero", "Two", "Four"});
    IndexGrid("Shadow Projection", shadowProjectionIndex(), SetShadowProjectionIndex, {"Close Fit", "Stable Fit"});
    // The slider works on a local copy, and the setter is called only when it reports a change.
    if (float distance = shadowDistance(); SliderBar("Shadow Distance", distance, 5, 100)) SetShadowDistance(distance);
    IndexGrid("Texture Quality", masterTextureLimitIndex(), SetMasterTextureLimitIndex,
              {"Full", "Half", "Quarter", "Eighth"});
    IndexGrid("V-Sync", vSyncCountIndex(), SetVSyncCountIndex, {"Off", "On", "Double"});
    if (int lights = pixelLightsIndex(); SliderBar("Pixel Light Count", lights, 0, 4)) SetPixelLightsIndex(lights);
    if (int rays = rayCastBudgetIndex(); SliderPower("RayCastBudget", rays, 2, 12, 2)) SetRayCastBudgetIndex(rays);
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
