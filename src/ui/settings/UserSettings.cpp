/*
 * Turns slider movements into stored settings through constant rows of functions. A movement is
 * stored first, then the label is written from what the setting now reads, and last ApplyChange
 * passes the change on to the component concerned. A slider component keeps only a pointer to its
 * row, never a second copy of the value. The rows live at namespace scope, so that pointer stays
 * valid for the whole run.
 */
#include "ui/settings/UserSettings.h"

#include <fmt/format.h>

#include "editor/finish/AtomMaterialManager.h"
#include "editor/interaction/InteractionManager.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"
#include "foundation/text/EnumNames.h"
#include "presentation/quality/ResolutionScalar.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/CustomSettings.h"
#include "settings/device/ProjectCapabilities.h"
#include "ui/layout/LayoutController.h"

namespace Tarvanic::Orivale::UI::UserSettings {

using namespace TarvanicStudios::Features::ApplicationSettings;
using Interaction::InteractionManager;
using Orivale3D::DesignStudio::IFX::ResolutionScalarController;
using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;

// While the flag is down, a SetValue call would still store and show its value but would not reach
// ApplyChange. The flag also starts down, so the same holds before the first enabling.
void UserSetting::OnEnable() {
    m_AllowUpdates = false;
    GetComponent<Kiln::Slider>()->SetValueWithoutNotify(Value());
    ShowValue();
    m_AllowUpdates = true;
}

// The order matters: ShowValue reads the setting back instead of using the argument, and
// ApplyChange overrides read the stored setting too. A switch moved to 0.7 is stored as on, reads
// back as 1 and is labelled from that 1.
void UserSetting::SetValue(float value) {
    m_Row->store(value);
    ShowValue();
    if (m_AllowUpdates) ApplyChange();
}

void UserSetting::ShowValue() const {
    m_SliderTextValue->SetText(m_Row->name(Value()));
}

namespace {

CustomSettingsAsset& Stored() {
    return CustomSettings::Settings();
}

/// Switches count as on above the middle, and show as 1 or 0.
bool IsOn(float value) {
    return value > 0.5F;
}
float Number(bool on) {
    return on ? 1 : 0;
}
// Expects the 0 or 1 that a row reads back, not a raw slider position: 0.3 would be named as on
// here, while IsOn takes it as off.
std::string Named(float value, const char* on, const char* off) {
    return value > 0 ? on : off;
}

// Searches at each call and can return null, so the callers test the result.
InteractionManager* Interaction() {
    return Kiln::FindComponent<InteractionManager>();
}

// Switching off stores Auto, and every state other than Yes reads as 0.
const UserSettingRow kCompactInterface{
    .read = [] { return Number(Stored().User_UseCompactInterface == eCompactInterface::Yes); },
    .store =
        [](float value) {
            Stored().User_UseCompactInterface = IsOn(value) ? eCompactInterface::Yes : eCompactInterface::Auto;
        },
    .name = [](float value) { return Named(value, "On", "Auto"); },
};

const UserSettingRow kResolutionScale{
    .read = [] { return Stored().CustomDisplayScale; },
    .store = [](float value) { Stored().CustomDisplayScale = value; },
    .name = [](float value) { return fmt::format("{:.2f}", value); },
};

const UserSettingRow kShaderQuality{
    .read = [] { return Number(Stored().CapEnableHighQualityShaders); },
    .store = [](float value) { Stored().CapEnableHighQualityShaders = IsOn(value); },
    .name = [](float value) { return Named(value, "High", "Normal"); },
};

// The label shows ten times the stored value: 0.05 appears as "0.5".
const UserSettingRow kSafeBorder{
    .read = [] { return Stored().UISafeBorder; },
    .store = [](float value) { Stored().UISafeBorder = value; },
    .name = [](float value) { return fmt::format("{:.1f}", value * 10); },
};

// The label names the stored mode and ignores its argument, so it is right only once the value has
// been stored.
const UserSettingRow kBackgroundColor{
    .read = [] { return static_cast<float>(Stored().IFX_BackgroundColorMode); },
    .store =
        [](float value) {
            // The inner cast drops the fraction, so a slider at 1.9 selects mode 1.
            Stored().IFX_BackgroundColorMode = static_cast<BackgroundColorMode>(static_cast<int>(value));
        },
    .name = [](float /*value*/) { return TarvanicStudios::Core::EnumName(Stored().IFX_BackgroundColorMode); },
};

}  // namespace

UserSetting_OversizeUI::UserSetting_OversizeUI() : UserSetting(kCompactInterface) {}

// Reads through the row, so a caller without a slider gets the same 1 or 0 that the slider would
// show.
float UserSetting_OversizeUI::useCompactInterface() {
    return kCompactInterface.read();
}

void UserSetting_OversizeUI::OnCreate() {
    m_LayoutController = Kiln::FindComponent<Layout::LayoutController>();
}

// The device properties are calculated even when there is no layout controller, and before the two
// device fields are read for the canvases.
void UserSetting_OversizeUI::ApplyChange() {
    ProjectCapabilities::CalculatedDeviceSizeProperties();
    if (!m_LayoutController) return;
    m_LayoutController->ConfigureCanvases(Stored().DeviceUseCompactInterface, Stored().DevicePhysicalSizeDef);
    m_LayoutController->ConfigureCanvasesButtonText();
}

UserSetting_ResolutionScale::UserSetting_ResolutionScale() : UserSetting(kResolutionScale) {}

float UserSetting_ResolutionScale::resolutionScale() {
    return kResolutionScale.read();
}

void UserSetting_ResolutionScale::OnCreate() {
    m_ResolutionScalarController = Kiln::FindComponent<ResolutionScalarController>();
}

// Passes no value along, because the new scale is already in the settings record when this runs.
void UserSetting_ResolutionScale::ApplyChange() {
    if (m_ResolutionScalarController) m_ResolutionScalarController->UpdateCustomDisplayScale();
}

UserSetting_ShaderQuality::UserSetting_ShaderQuality() : UserSetting(kShaderQuality) {}

float UserSetting_ShaderQuality::shaderQuality() {
    return kShaderQuality.read();
}

void UserSetting_ShaderQuality::OnCreate() {
    m_AtomMaterialManager = Kiln::FindComponent<AtomMaterialManager>();
}

// Hands over the stored flag rather than the slider position, so the 0.5 threshold is applied in
// one place.
void UserSetting_ShaderQuality::ApplyChange() {
    if (m_AtomMaterialManager) m_AtomMaterialManager->SetShaderQuality(Stored().CapEnableHighQualityShaders);
}

UserSetting_UISafeBorder::UserSetting_UISafeBorder() : UserSetting(kSafeBorder) {}

float UserSetting_UISafeBorder::uiSafeBorder() {
    return kSafeBorder.read();
}

UserSetting_BackgroundColor::UserSetting_BackgroundColor() : UserSetting(kBackgroundColor) {}

float UserSetting_BackgroundColor::BackgroundColor() {
    return kBackgroundColor.read();
}

void UserSetting_BackgroundColor::OnCreate() {
    m_EnvironmentManager = Kiln::FindComponent<EnvironmentManager>();
}

void UserSetting_BackgroundColor::ApplyChange() {
    if (m_EnvironmentManager) m_EnvironmentManager->RefreshBackgroundColor();
}

namespace Rows {

// Without an interaction manager this reads as 0 and storing does nothing, so a moved slider is
// still labelled "Off".
const UserSettingRow Magnify{
    .read = [] { return Number(Interaction() && Interaction()->magnifyMode()); },
    .store =
        [](float value) {
            if (InteractionManager* manager = Interaction()) manager->SetMagnifyMode(IsOn(value));
        },
    .name = [](float value) { return Named(value, "On", "Off"); },
};

// The label asks the manager for its state and ignores the value it is given.
const UserSettingRow HoldButtonsAsToggles{
    .read = InteractionManager::UIholdButtonActsAsToggle,
    .store = InteractionManager::SetUIholdButtonActsAsToggle,
    .name = [](float /*value*/) { return Named(Number(InteractionManager::holdButtonActsAsToggle()), "On", "Off"); },
};

}  // namespace Rows

}  // namespace Tarvanic::Orivale::UI::UserSettings
