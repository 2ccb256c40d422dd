/*
 * Fills the settings page from the shared settings record on every enabling, and writes the two
 * switches back to that record. Creation looks up the atom manager and the project, and enabling
 * relies on both. The component keeps no copy of a setting, so the texts show what is stored at
 * the moment they are set.
 */
#include "ui/settings/UserSetting_Main.h"

#include <fmt/format.h>

#include "editor/atoms/AtomManager.h"
#include "editor/project/TrophyProject.h"
#include "engine/Application.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Device.h"
#include "engine/platform/Sharing.h"
#include "engine/scene/Scene.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI::UserSettings {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void UserSetting_Main::OnCreate() {
    m_AtomManager = Kiln::FindComponent<TarvanicStudios::Orivale::AtomBehaviours::AtomManager>();
    m_TrophyProject = Kiln::FindComponent<TrophyProject>();
}

void UserSetting_Main::OnEnable() {
    ShowShareButtons();
    m_SliderSafeAreaBounds->SetActive(true);
    // Set without notifying, so that loading the page is not reported as a slider movement.
    m_SnapToGridSlider->SetValueWithoutNotify(snapToGridSetting());
    m_AutoFocusSlider->SetValueWithoutNotify(autoFocusSetting());
    ShowSwitches();
    ShowFacts();
}

void UserSetting_Main::ShowShareButtons() const {
    for (const auto& button : {m_ButtonOBJShareViaMail, m_ButtonOBJShareViaFileIO}) {
        button->GetComponent<Kiln::Button>()->SetInteractable(m_TrophyProject->IsSavable());
    }
    // The two buttons exclude each other: a mobile device shows mail, other devices show file
    // sharing. A mobile device that cannot send mail shows neither.
    const bool isMobile = Kiln::Device::Current().IsMobile();
    m_ButtonOBJShareViaFileIO->SetActive(!isMobile);
    m_ButtonOBJShareViaMail->SetActive(isMobile && Kiln::Sharing::CanSendMail());
}

void UserSetting_Main::ShowSwitches() const {
    m_SnapToGridTextValue->SetText(CustomSettings::Settings().SnapToGrid ? "On" : "Off");
    m_AutoFocusTextValue->SetText(CustomSettings::Settings().AutoFocus ? "On" : "Off");
}

void UserSetting_Main::ShowFacts() const {
    if (m_InfomationText) {
        m_InfomationText->SetText(fmt::format("Trophy Primitives: {} / {}", m_AtomManager->GetNumberOfAtoms(),
                                              CustomSettings::Settings().CapMaxNumberOfPrimitives));
    }
    // The build line needs the settings owner itself, which can be null; the label then keeps its
    // text.
    if (const CustomSettings* owner = CustomSettings::Instance(); owner && m_BuildVersionText) {
        m_BuildVersionText->SetText("Build: " + owner->m_BundleIdentityAsset.FullDisplayVersion());
    }
}

float UserSetting_Main::snapToGridSetting() {
    return CustomSettings::Settings().SnapToGrid ? 1 : 0;
}

// Only values above 0.5 count as on, so exactly 0.5 is off. Storing comes first because
// ShowSwitches reads the record, not the slider.
void UserSetting_Main::SetSnapToGridSetting(float value) {
    CustomSettings::Settings().SnapToGrid = value > 0.5F;
    ShowSwitches();
}

float UserSetting_Main::autoFocusSetting() {
    return CustomSettings::Settings().AutoFocus ? 1 : 0;
}

void UserSetting_Main::SetAutoFocusSetting(float value) {
    CustomSettings::Settings().AutoFocus = value > 0.5F;
    ShowSwitches();
}

void UserSetting_Main::QuitButton() {
    Kiln::Application::RequestQuit();
}

}  // namespace Tarvanic::Orivale::UI::UserSettings
