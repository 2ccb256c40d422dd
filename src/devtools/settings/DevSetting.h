#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "settings/CustomSettingsAsset.h"

namespace Kiln {
class Label;
class Slider;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI::DevSettings {

using Settings = TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset;

/// One slider of the developer settings page. Every value travels as a float: on is above 0.5, and a whole number is
/// the float's whole part.
struct SettingControl {
    std::string_view property;
    std::string title;
    float min = 0;
    float max = 1;
    bool wholeNumbers = true;
    std::function<float()> get;
    std::function<void(float)> set;
    /// The label; a switch has none.
    std::function<std::string()> describe;

    Kiln::Ref<Kiln::Slider> slider;
    Kiln::Ref<Kiln::Label> label;
    Kiln::Ref<Kiln::SceneObject> row;
};

/// The base of the components that tie sliders to settings. A subclass lists its controls, and the scene gives each
/// its slider. The sliders are loaded whenever the component is enabled, which never changes a setting.
class DevSetting : public Kiln::Component {
public:
    std::span<SettingControl> Controls() { return m_Controls; }

    /// What a move of that property's slider does.
    void Set(std::string_view property, float value);

protected:
    void Add(SettingControl control) { m_Controls.push_back(std::move(control)); }
    /// These edit a field of the working settings, and then call `apply`.
    void AddSwitch(std::string_view property, std::string title, bool Settings::* field,
                   std::function<void()> apply = {});
    template <class T>
    void AddChoice(std::string_view property, std::string title, T Settings::* field, std::vector<std::string> names,
                   std::function<void()> apply = {});

    SettingControl& Control(std::string_view property);
    /// Moves every slider and label to the present values.
    void Load();
    static Settings& Current();

private:
    void OnCreate() override;
    void OnEnable() override { Load(); }
    /// After each load and each change.
    virtual void Refresh() {}

    std::vector<SettingControl> m_Controls;
    bool m_AllowUpdates = true;
};

template <class T>
void DevSetting::AddChoice(std::string_view property, std::string title, T Settings::* field,
                           std::vector<std::string> names, std::function<void()> apply) {
    const int last = static_cast<int>(names.size()) - 1;
    const auto index = [=] { return Kiln::Clamp(static_cast<int>(Current().*field), 0, last); };
    const auto set = [=](float value) {
        Current().*field = static_cast<T>(Kiln::Clamp(static_cast<int>(value), 0, last));
        if (apply) apply();
    };
    Add({.property = property,
         .title = std::move(title),
         .max = static_cast<float>(last),
         .get = index,
         .set = set,
         .describe = [=] { return names[index()]; }});
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
