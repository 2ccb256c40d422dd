#include "ui/settings/UserSettings.h"

#include <fmt/format.h>

#include "editor/finish/AtomMaterialManager.h"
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
using Orivale3D::DesignStudio::IFX::ResolutionScalarController;
using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;

void UserSetting::OnEnable() {
    m_AllowUpdates = false;
    GetComponent<Kiln::Slider>()->SetValueWithoutNotify(SliderValue());
    Changed();
    m_AllowUpdates = true;
}

void UserSetting::Changed() {
    m_SliderTextValue->SetText(ValueText());
    if (m_AllowUpdates) Apply();
}

float UserSetting_OversizeUI::useCompactInterface() {
    return CustomSettings::Settings().User_UseCompactInterface == eCompactInterface::Yes ? 1 : 0;
}

void UserSetting_OversizeUI::SetUseCompactInterface(float value) {
    CustomSettings::Settings().User_UseCompactInterface =
        value > 0.5F ? eCompactInterface::Yes : eCompactInterface::Auto;
    Changed();
}

std::string UserSetting_OversizeUI::ValueText() const {
    return useCompactInterface() > 0 ? "On" : "Auto";
}

void UserSetting_OversizeUI::Apply() {
    ProjectCapabilities::CalculatedDeviceSizeProperties();
    if (auto* layout = Kiln::FindComponent<Layout::LayoutController>()) {
        const CustomSettingsAsset& settings = CustomSettings::Settings();
        layout->ConfigureCanvases(settings.DeviceUseCompactInterface, settings.DevicePhysicalSizeDef);
        layout->ConfigureCanvasesButtonText();
    }
}

float UserSetting_ResolutionScale::resolutionScale() {
    return CustomSettings::Settings().CustomDisplayScale;
}

void UserSetting_ResolutionScale::SetResolutionScale(float value) {
    CustomSettings::Settings().CustomDisplayScale = value;
    Changed();
}

std::string UserSetting_ResolutionScale::ValueText() const {
    return fmt::format("{:.2f}", resolutionScale());
}

void UserSetting_ResolutionScale::Apply() {
    if (auto* scalar = Kiln::FindComponent<ResolutionScalarController>()) scalar->UpdateCustomDisplayScale();
}

float UserSetting_ShaderQuality::shaderQuality() {
    return CustomSettings::Settings().CapEnableHighQualityShaders ? 1 : 0;
}

void UserSetting_ShaderQuality::SetShaderQuality(float value) {
    CustomSettings::Settings().CapEnableHighQualityShaders = value > 0.5F;
    Changed();
}

std::string UserSetting_ShaderQuality::ValueText() const {
    return shaderQuality() > 0 ? "High" : "Normal";
}

void UserSetting_ShaderQuality::Apply() {
    if (auto* materials = Kiln::FindComponent<AtomMaterialManager>()) materials->SetShaderQuality(shaderQuality() > 0);
}

float UserSetting_UISafeBorder::uiSafeBorder() {
    return CustomSettings::Settings().UISafeBorder;
}

void UserSetting_UISafeBorder::SetUiSafeBorder(float value) {
    CustomSettings::Settings().UISafeBorder = value;
    Changed();
}

std::string UserSetting_UISafeBorder::ValueText() const {
    return fmt::format("{:.1f}", uiSafeBorder() * 10);
}

float UserSetting_BackgroundColor::BackgroundColor() {
    return static_cast<float>(CustomSettings::Settings().IFX_BackgroundColorMode);
}

void UserSetting_BackgroundColor::SetBackgroundColor(float value) {
    CustomSettings::Settings().IFX_BackgroundColorMode = static_cast<BackgroundColorMode>(static_cast<int>(value));
    Changed();
}

std::string UserSetting_BackgroundColor::ValueText() const {
    return TarvanicStudios::Core::EnumName(CustomSettings::Settings().IFX_BackgroundColorMode);
}

void UserSetting_BackgroundColor::Apply() {
    m_EnvironmentManager->RefreshBackgroundColor();
}

}  // namespace Tarvanic::Orivale::UI::UserSettings
