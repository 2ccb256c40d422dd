/*
 * Builds the list of graphics controls, each joining a slider range to functions that read and
 * write the present value. Depending on the control, these reach the quality manager, the engine's
 * quality settings, the shadow light, the application's frame rate or the working settings. The
 * constructor only registers them; the base class calls them later, when sliders load or move.
 */
#include "devtools/settings/DevSetting_Graphics.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "settings/device/ManagerGraphicsQuality.h"

namespace Tarvanic::Orivale::UI::DevSettings {
namespace {

using namespace TarvanicStudios::Managers::ManagerGraphicsQuality;
using Kiln::Application;
using Kiln::QualitySettings;

// Drops the fraction before clamping: with a last index of 3, 2.9 gives 2, 7 gives 3 and -1 gives
// 0.
int IndexUpTo(int last, float value) {
    return std::clamp(static_cast<int>(value), 0, last);
}

// Four levels give 3. There must be at least one level, because this is the upper bound of a clamp
// that starts at 0.
int LastLevel() {
    return static_cast<int>(QualitySettings::Levels().size()) - 1;
}

}  // namespace

DevSetting_Graphics::DevSetting_Graphics() {
    // The slider moves over indices, but the label shows the engine's own sample value, so a value
    // of 4 reads "x4".
    Add({.property = "antiAliasSetting",
         .title = "Anti-aliasing",
         .max = 3,
         .get = antiAliasingIndex,
         .set = [](float value) { SetAntiAliasingIndex(IndexUpTo(3, value)); },
         .describe = [] { return fmt::format("x{}", QualitySettings::Get().antiAliasing); }});
    AddShadowControls();
    AddFrameControls();
}

void DevSetting_Graphics::AddShadowControls() {
    // The light is reached through this panel at call time, since the scene has not yet assigned
    // it when the constructor runs. It must be assigned before the sliders load.
    Add({.property = "enableLightShadowSetting",
         .title = "Shadows",
         .get = [this] { return m_ShadowLight->m_CastsShadows; },
         .set = [this](float value) { m_ShadowLight->m_CastsShadows = value > 0.5F; }});
    AddBias("lightShadowBiasSetting", "Shadow bias", &Kiln::Light::m_ShadowBias, 2);
    AddBias("lightShadowNormalBiasSetting", "Normal bias", &Kiln::Light::m_ShadowNormalBias, 3);
    Add({.property = "shadowQualitySetting",
         .title = "Quality",
         .max = static_cast<float>(LastLevel()),
         .get = [] { return QualitySettings::Get().level; },
         .set = SetShadowQuality,
         .describe = [] { return std::string(QualitySettings::Get().CurrentLevel().name); }});
    Add({.property = "shadowCascadeSetting",
         .title = "Cascades",
         .max = 2,
         .get = shadowCascadesIndex,
         .set = [](float value) { SetShadowCascadesIndex(IndexUpTo(2, value)); }});
}

// The member pointer lets both biases share one set of functions.
void DevSetting_Graphics::AddBias(std::string_view property, std::string title,
                                  Kiln::Watched<float> Kiln::Light::* bias, float max) {
    // The reference return type is needed: a deduced type would be a copy, and the setter would
    // change only that copy.
    const auto field = [this, bias]() -> Kiln::Watched<float>& { return (*m_ShadowLight).*bias; };
    Add({.property = property,
         .title = std::move(title),
         .max = max,
         .wholeNumbers = false,
         .get = field,
         .set = [field](float value) { field() = value; },
         .describe = [field] { return fmt::format("{:.2f}", field().Get()); }});
}

void DevSetting_Graphics::AddFrameControls() {
    // The label clamps the index again before using it, as the manager's value is not bound by the
    // slider's range; index 2 reads "Half".
    Add({.property = "verticalSyncSetting",
         .title = "Vertical sync",
         .max = 2,
         .get = vSyncCountIndex,
         .set = [](float value) { SetVSyncCountIndex(IndexUpTo(2, value)); },
         .describe = [] { return std::array{"Off", "On", "Half"}[std::clamp(vSyncCountIndex(), 0, 2)]; }});
    // No apply function is given, so a move changes only the working setting; SetShadowQuality
    // copies it to the engine.
    AddChoice("masterTextureLimitSetting", "Texture limit", &Settings::CustomMasterTextureLimit, {"0", "1", "2", "3"});
    // The engine's -1, for no target, sits at 0 on the slider, and anything below 1 is written
    // back as -1. The label prints the engine's value, so it reads "-1" there.
    Add({.property = "targetFrameRateSetting",
         .title = "Frame rate",
         .max = 120,
         .get = [] { return std::max(Application::TargetFrameRate(), 0); },
         .set = [](float value) { Application::SetTargetFrameRate(value < 1 ? -1 : static_cast<int>(value)); },
         .describe = [] { return std::to_string(Application::TargetFrameRate()); }});
}

// Changes the engine's whole quality level, not just its shadows. The texture limit is written
// after the level because a level change can overwrite it. With the cap enabled and a custom limit
// of 2 it becomes 2; with the cap disabled it becomes 0.
void DevSetting_Graphics::SetShadowQuality(float value) {
    QualitySettings& quality = QualitySettings::Get();
    quality.level = IndexUpTo(LastLevel(), value);
    quality.masterTextureLimit = Current().CapEnableMasterTextureLimit ? Current().CustomMasterTextureLimit : 0;
    Kiln::Log::Warning(
        "--- DevSetting_Graphics:shadowQualitySetting --- SHOULDNT BE DONE IT MESSES UP OTHER SETTINGS LIKE "
        "MASTERTEXTURELIMIT {}  {}  {}",
        value, quality.CurrentLevel().name, quality.level);
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
