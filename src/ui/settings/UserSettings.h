#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
}
class EnvironmentManager;

/// The sliders of the user's settings page. Each writes the settings record at once; the app saves it later.
namespace Tarvanic::Orivale::UI::UserSettings {

/// Sits on a slider, and loads it from a setting whenever the page is shown.
class UserSetting : public Kiln::Component {
public:
    Kiln::Ref<Kiln::Label> m_SliderTextValue;

protected:
    /// Every setter ends with this: it shows the value and, for a change by the user, applies it.
    void Changed();

private:
    void OnEnable() override;

    virtual float SliderValue() const = 0;
    virtual std::string ValueText() const = 0;
    virtual void Apply() {}

    bool m_AllowUpdates = false;
};

class UserSetting_OversizeUI : public UserSetting {
public:
    static float useCompactInterface();
    void SetUseCompactInterface(float value);

private:
    float SliderValue() const override { return useCompactInterface(); }
    std::string ValueText() const override;
    void Apply() override;
};

class UserSetting_ResolutionScale : public UserSetting {
public:
    static float resolutionScale();
    void SetResolutionScale(float value);

private:
    float SliderValue() const override { return resolutionScale(); }
    std::string ValueText() const override;
    void Apply() override;
};

class UserSetting_ShaderQuality : public UserSetting {
public:
    static float shaderQuality();
    void SetShaderQuality(float value);

private:
    float SliderValue() const override { return shaderQuality(); }
    std::string ValueText() const override;
    void Apply() override;
};

/// It has nothing to apply: the safe-area controller watches the setting.
class UserSetting_UISafeBorder : public UserSetting {
public:
    static float uiSafeBorder();
    void SetUiSafeBorder(float value);

private:
    float SliderValue() const override { return uiSafeBorder(); }
    std::string ValueText() const override;
};

class UserSetting_BackgroundColor : public UserSetting {
public:
    static float BackgroundColor();
    void SetBackgroundColor(float value);

    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;

private:
    float SliderValue() const override { return BackgroundColor(); }
    std::string ValueText() const override;
    void Apply() override;
};

}  // namespace Tarvanic::Orivale::UI::UserSettings
