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

void UserSetting::OnEnable() {
    m_AllowUpdates = false;
    GetComponent<Kiln::Slider>()->SetValueWithoutNotify(Value());
    ShowValue();
    m_AllowUpdates = true;
}

void UserSetting::SetValue(float value) {
    m_Row->store(value);
    ShowValue();
    if (m_AllowUpdates && m_Row->apply) m_Row->apply(*this);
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
std::string Named(float value, const char* on, const char* off) {
    return value > 0 ? on : off;
}

InteractionManager* Interaction() {
    return Kiln::FindComponent<InteractionManager>();
}

void StoreCompactInterface(float value) {
    Stored().User_UseCompactInterface = IsOn(value) ? eCompactInterface::Yes : eCompactInterface::Auto;
}

void ConfigureLayout(UserSetting& /*row*/) {
    ProjectCapabilities::CalculatedDeviceSizeProperties();
    if (auto* layout = Kiln::FindComponent<Layout::LayoutController>()) {
        layout->ConfigureCanvases(Stored().DeviceUseCompactInterface, Stored().DevicePhysicalSizeDef);
        layout->ConfigureCanvasesButtonText();
    }
}

void RescaleResolution(UserSetting& /*row*/) {
    if (auto* scalar = Kiln::FindComponent<ResolutionScalarController>()) scalar->UpdateCustomDisplayScale();
}

void SwitchShaders(UserSetting& /*row*/) {
    if (auto* materials = Kiln::FindComponent<AtomMaterialManager>()) {
        materials->SetShaderQuality(Stored().CapEnableHighQualityShaders);
    }
}

void StoreBackground(float value) {
    Stored().IFX_BackgroundColorMode = static_cast<BackgroundColorMode>(static_cast<int>(value));
}

void RefreshBackground(UserSetting& row) {
    static_cast<UserSetting_BackgroundColor&>(row).m_EnvironmentManager->RefreshBackgroundColor();
}

void StoreMagnify(float value) {
    if (InteractionManager* manager = Interaction()) manager->SetMagnifyMode(IsOn(value));
}

}  // namespace

namespace Rows {

const UserSettingRow CompactInterface{
    .read = [] { return Number(Stored().User_UseCompactInterface == eCompactInterface::Yes); },
    .store = StoreCompactInterface,
    .name = [](float value) { return Named(value, "On", "Auto"); },
    .apply = ConfigureLayout,
};

const UserSettingRow ResolutionScale{
    .read = [] { return Stored().CustomDisplayScale; },
    .store = [](float value) { Stored().CustomDisplayScale = value; },
    .name = [](float value) { return fmt::format("{:.2f}", value); },
    .apply = RescaleResolution,
};

const UserSettingRow ShaderQuality{
    .read = [] { return Number(Stored().CapEnableHighQualityShaders); },
    .store = [](float value) { Stored().CapEnableHighQualityShaders = IsOn(value); },
    .name = [](float value) { return Named(value, "High", "Normal"); },
    .apply = SwitchShaders,
};

const UserSettingRow SafeBorder{
    .read = [] { return Stored().UISafeBorder; },
    .store = [](float value) { Stored().UISafeBorder = value; },
    .name = [](float value) { return fmt::format("{:.1f}", value * 10); },
};

const UserSettingRow BackgroundColor{
    .read = [] { return static_cast<float>(Stored().IFX_BackgroundColorMode); },
    .store = StoreBackground,
    .name = [](float /*value*/) { return TarvanicStudios::Core::EnumName(Stored().IFX_BackgroundColorMode); },
    .apply = RefreshBackground,
};

const UserSettingRow Magnify{
    .read = [] { return Number(Interaction() && Interaction()->magnifyMode()); },
    .store = StoreMagnify,
    .name = [](float value) { return Named(value, "On", "Off"); },
};

const UserSettingRow HoldButtonsAsToggles{
    .read = InteractionManager::UIholdButtonActsAsToggle,
    .store = InteractionManager::SetUIholdButtonActsAsToggle,
    .name = [](float /*value*/) { return Named(Number(InteractionManager::holdButtonActsAsToggle()), "On", "Off"); },
};

}  // namespace Rows

}  // namespace Tarvanic::Orivale::UI::UserSettings
