#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
}
class EnvironmentManager;

/// The sliders of the user's settings page. Each writes the settings record at once; the app saves it later.
namespace Tarvanic::Orivale::UI::UserSettings {

class UserSetting;

/// What one row does with its setting.
struct UserSettingRow {
    /// The setting as a slider value.
    float (*read)();
    /// Stores a slider value.
    void (*store)(float value);
    /// How the label shows a value that `read` gave.
    std::string (*name)(float value);
    /// What a change by the user sets off besides storing it; may be empty.
    void (*apply)(UserSetting& row) = nullptr;
};

/// The rows of the page, one for each setting it offers.
namespace Rows {
extern const UserSettingRow CompactInterface;
extern const UserSettingRow ResolutionScale;
extern const UserSettingRow ShaderQuality;
/// It has nothing to apply: the safe-area controller watches the setting.
extern const UserSettingRow SafeBorder;
extern const UserSettingRow BackgroundColor;
/// The camera's close-up hold, while the scene has an interaction manager.
extern const UserSettingRow Magnify;
extern const UserSettingRow HoldButtonsAsToggles;
}  // namespace Rows

/// Sits on a slider, and loads it from its row's setting whenever the page is shown.
class UserSetting : public Kiln::Component {
public:
    explicit UserSetting(const UserSettingRow& row) : m_Row(&row) {}

    float Value() const { return m_Row->read(); }
    /// From the slider: stores the value, shows it and, for a change by the user, applies it.
    void SetValue(float value);

    Kiln::Ref<Kiln::Label> m_SliderTextValue;

private:
    void OnEnable() override;
    void ShowValue() const;

    const UserSettingRow* m_Row;
    bool m_AllowUpdates = false;
};

/// A row that has a name of its own, with its value property: read as a slider value, write from the slider.
// clang-format off
#define ORIVALE_NAMED_USER_SETTING(Class, row, getter, setter) \
    class Class : public UserSetting {                         \
    public:                                                    \
        Class() : UserSetting(row) {}                          \
        static float getter() { return row.read(); }           \
        void setter(float value) { SetValue(value); }          \
    }
// clang-format on

ORIVALE_NAMED_USER_SETTING(UserSetting_OversizeUI, Rows::CompactInterface, useCompactInterface, SetUseCompactInterface);
ORIVALE_NAMED_USER_SETTING(UserSetting_ResolutionScale, Rows::ResolutionScale, resolutionScale, SetResolutionScale);
ORIVALE_NAMED_USER_SETTING(UserSetting_ShaderQuality, Rows::ShaderQuality, shaderQuality, SetShaderQuality);
ORIVALE_NAMED_USER_SETTING(UserSetting_UISafeBorder, Rows::SafeBorder, uiSafeBorder, SetUiSafeBorder);

#undef ORIVALE_NAMED_USER_SETTING

/// Refreshes the scene's background through its environment manager.
class UserSetting_BackgroundColor : public UserSetting {
public:
    UserSetting_BackgroundColor() : UserSetting(Rows::BackgroundColor) {}
    static float BackgroundColor() { return Rows::BackgroundColor.read(); }
    void SetBackgroundColor(float value) { SetValue(value); }

    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;
};

}  // namespace Tarvanic::Orivale::UI::UserSettings
