/*
 * Copies the engine's quality settings into an asset and back, and logs the engine's present
 * values. Plain settings go through one shared list of field pairs, so both directions cover the
 * same fields. The quality level takes a separate path: a table turns its name into a shadow type
 * and resolution on the way in, and turns that pair back into a name, and then an index, on the
 * way out.
 */
#include "devtools/diagnostics/CustomQualitySettingAsset.h"

#include <algorithm>

#include "devtools/diagnostics/DisplayText.h"
#include "engine/core/Log.h"
#include "settings/device/ManagerGraphicsQuality.h"

namespace TarvanicStudios::Features::ApplicationSettings {
namespace {

namespace Quality = Managers::ManagerGraphicsQuality;
using Type = CustomQualitySettingAsset::eShadowType;
using Resolution = CustomQualitySettingAsset::eShadowResolution;

// One quality level by name, with the shadow type and resolution that represent it in the asset.
struct Level {
    std::string_view name;
    Type type;
    Resolution resolution;
};

// The names are compared exactly with the engine's level names, so their spelling here matters.
// The first row is the fallback in both directions and has to stay first. Each pair of type and
// resolution occurs once, which keeps the way back from pair to name unambiguous.
constexpr Level kLevels[] = {
    {"None", Type::None, Resolution::Low},
    {"HardLow", Type::Hard, Resolution::Low},
    {"HardMidium", Type::Hard, Resolution::Medium},
    {"HardHigh", Type::Hard, Resolution::High},
    {"HardExtreme", Type::Hard, Resolution::VeryHigh},
    {"SoftLow", Type::Soft, Resolution::Low},
    {"SoftMidium", Type::Soft, Resolution::Medium},
    {"SoftHigh", Type::Soft, Resolution::High},
    {"SoftVeryHigh", Type::Soft, Resolution::VeryHigh},
};

/// Visits each field that is copied both ways, with its engine setting.
void ForEachSetting(auto& asset, auto visit) {
    // The asset's field is always passed first and the engine's setting second; the visitor
    // decides which one is written. A setting added here is copied in both directions at once.
    Kiln::QualitySettings& engine = Kiln::QualitySettings::Get();
    visit(asset.m_PixelLightCount, engine.pixelLightCount);
    visit(asset.m_MasterTextureLimit, engine.masterTextureLimit);
    visit(asset.m_AnisotropicFiltering, engine.anisotropicFiltering);
    visit(asset.m_AntiAliasing, engine.antiAliasing);
    visit(asset.m_SoftVegetation, engine.softVegetation);
    visit(asset.m_ShadowCascades, engine.shadowCascades);
    visit(asset.m_ShadowProjection, engine.shadowProjection);
    visit(asset.m_ShadowDistance, engine.shadowDistance);
    visit(asset.m_BlendWeights, engine.blendWeights);
    visit(asset.m_VSyncCount, engine.vSyncCount);
    visit(asset.m_LodBias, engine.lodBias);
    visit(asset.m_MaximumLODLevel, engine.maximumLodLevel);
    visit(asset.m_ParticleRaycastBudget, engine.particleRaycastBudget);
    visit(asset.m_MaxQueuedFrames, engine.maxQueuedFrames);
}

}  // namespace

void CustomQualitySettingAsset::SetAssetFromQualitySettings() {
    const Kiln::QualitySettings& engine = Kiln::QualitySettings::Get();
    // Both fields take the engine's single colour space.
    m_ActiveColorSpace = m_DesiredColorSpace = engine.colorSpace;
    ForEachSetting(*this, [](auto& field, const auto& setting) { field = setting; });

    // Searches by the name column. Level "SoftHigh", for example, is stored as Soft and High.
    const Level* level = std::ranges::find(kLevels, engine.CurrentLevel().name, &Level::name);
    if (level == std::end(kLevels)) {
        Kiln::Log::Warning("CustomQualitySettingAsset: SetAssetFromQualitySettings: Unknown Quality Level: {} ({})",
                           engine.CurrentLevel().name, engine.level);
        // The array's name stands for its first row, so an unknown level is recorded as no shadows
        // with low resolution. The other settings have been copied by then and are kept.
        level = kLevels;
    }
    m_ShadowType = level->type;
    m_ShadowResolution = level->resolution;
}

void CustomQualitySettingAsset::SetQualitySettingsFromAsset() const {
    // Both parts must match. Hard with VeryHigh finds "HardExtreme", while None with Medium has no
    // row and falls back to "None".
    const Level* level = std::ranges::find_if(
        kLevels, [this](const Level& row) { return row.type == m_ShadowType && row.resolution == m_ShadowResolution; });
    if (level == std::end(kLevels)) level = kLevels;
    // The engine holds the level as an index, so the quality manager has to translate the row's
    // name.
    Kiln::QualitySettings::Get().level = Quality::Get_QualityAsIndex(level->name);
    // The same list as when reading, with the assignment turned round.
    ForEachSetting(*this, [](const auto& field, auto& setting) { setting = field; });
}

void CustomQualitySettingAsset::LogQualitySettings() {
    const Kiln::QualitySettings& q = Kiln::QualitySettings::Get();
    std::string text;
    // Every format gets three arguments: {0} the shown form, {1} the value cut to a whole number
    // and {2} the manager's index. A lodBias of 1.5 thus reads 1 in the int column. The index
    // stays -1 where the caller passes none.
    const auto line = [&text](std::string_view format, const auto& shown, auto value, int index = -1) {
        text += fmt::format(fmt::runtime(format), shown, static_cast<int>(value), index);
    };
    line("pixelLightCount:\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.pixelLightCount, q.pixelLightCount,
         Quality::pixelLightsIndex());
    line("masterTextureLimit:\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.masterTextureLimit, q.masterTextureLimit,
         Quality::masterTextureLimitIndex());
    line("anisotropicFiltering:\t{}\t\tint: {}\t\tIndex: {}\n", DisplayText(q.anisotropicFiltering),
         q.anisotropicFiltering, Quality::anisotropicIndex());
    line("antiAliasing:\t\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.antiAliasing, q.antiAliasing,
         Quality::antiAliasingIndex());
    line("softVegetation:\t\t\t{0}\t\tint: {0}\tIndex: {2}\n", DisplayText(q.softVegetation), q.softVegetation);
    line("shadowCascades:\t\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.shadowCascades, q.shadowCascades,
         Quality::shadowCascadesIndex());
    line("shadowProjection:\t\t{}\tint: {}\t\tIndex: {}\n", DisplayText(q.shadowProjection), q.shadowProjection,
         Quality::shadowProjectionIndex());
    line("shadowDistance:\t\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.shadowDistance, q.shadowDistance);
    line("blendWeights:\t\t\t{}\tint: {}\t\tIndex: {}\n", BlendWeightsText(q.blendWeights), q.blendWeights,
         Quality::blendWeightsIndex());
    line("vSyncCount:\t\t\t\t{}\t\t\t\tint: {}\t\tIndex: {}\n", q.vSyncCount, q.vSyncCount, Quality::vSyncCountIndex());
    line("lodBias:\t\t\t\t{}\t\tint: {}\t\tIndex: {}\n", q.lodBias, q.lodBias);
    line("maximumLODLevel:\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.maximumLodLevel, q.maximumLodLevel);
    line("particleRaycastBudget:\t{}\t\t\tint: {}\tIndex: {}\n", q.particleRaycastBudget, q.particleRaycastBudget,
         Quality::rayCastBudgetIndex());
    line("maxQueuedFrames:\t\t{}\t\t\tint: {}\t\tIndex: {}\n", q.maxQueuedFrames, q.maxQueuedFrames);
    // The report goes out as one entry, so other messages cannot land between its rows.
    Kiln::Log::Info("{}", text);
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
