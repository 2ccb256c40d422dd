/*
 * Carries values both ways between sliders and settings. A slider's change runs the control's
 * setter and then reloads the whole group, while a load runs the getters and moves the sliders
 * with updates blocked. That block keeps a load from writing back to the settings or calling
 * itself again.
 */
#include "devtools/settings/DevSetting.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::UI::DevSettings {

void DevSetting::Set(std::string_view property, float value) {
    if (!m_AllowUpdates) return;
    Control(property).set(value);
    // A change may take other controls of the group with it.
    Load();
}

void DevSetting::AddSwitch(std::string_view property, std::string title, bool Settings::* field,
                           std::function<void()> apply) {
    const auto set = [field, apply = std::move(apply)](float value) {
        // The settings are looked up at each call, not captured. Exactly 0.5 counts as off.
        Current().*field = value > 0.5F;
        if (apply) apply();
    };
    Add({.property = property, .title = std::move(title), .get = [field] { return Current().*field; }, .set = set});
}

SettingControl& DevSetting::Control(std::string_view property) {
    const auto found = std::ranges::find(m_Controls, property, &SettingControl::property);
    // An unknown name is a programming error and throws, so callers always get a valid control.
    if (found == m_Controls.end()) throw std::invalid_argument(TypeName() + " has no " + std::string(property));
    return *found;
}

void DevSetting::Load() {
    // SetValue can raise ValueChanged, which leads to Set; while this is false, Set returns at
    // once.
    m_AllowUpdates = false;
    for (const SettingControl& control : m_Controls) {
        if (control.slider) control.slider->SetValue(control.get());
        if (control.label && control.describe) control.label->SetText(control.describe());
    }
    m_AllowUpdates = true;
    Refresh();
}

Settings& DevSetting::Current() {
    return TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings();
}

void DevSetting::OnCreate() {
    for (const SettingControl& control : m_Controls) {
        // Controls must be added before this runs, or their sliders are never connected. The
        // binding copies only the view of the property name, so its characters must outlive the
        // subscription, as string literals do.
        if (control.slider)
            control.slider->ValueChanged.Subscribe(*this, std::bind_front(&DevSetting::Set, this, control.property));
    }
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
