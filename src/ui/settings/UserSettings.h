#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
}
namespace Orivale3D::DesignStudio::IFX {
class ResolutionScalarController;
}
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomMaterialManager;
}
namespace Tarvanic::Orivale::UI::Layout {
class LayoutController;
}
class EnvironmentManager;

/// The sliders of the user's settings page. Each writes the settings record at once; the app saves it later.
namespace Tarvanic::Orivale::UI::UserSettings {

/// How one row shows and stores its setting.
struct UserSettingRow {
    /// The setting as a slider value.
    float (*read)();
    /// Stores a slider value.
    void (*store)(float value);
    /// How the label shows a value that `read` gave.
    std::string (*name)(float value);
};

/// The rows that need nothing but their setting. The others each have a class of their own.
namespace Rows {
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
    /// What a change by the user sets off besides storing it.
    virtual void ApplyChange() {}

    const UserSettingRow* m_Row;
    /// Clear while the page loads the slider, which is no change by the user.
    bool m_AllowUpdates = false;
};

/// Whether the interface takes its compact form: "On", or left to the device.
class UserSetting_OversizeUI final : public UserSetting {
public:
    UserSetting_OversizeUI();
    static float useCompactInterface();
    void SetUseCompactInterface(float value) { SetValue(value); }

    Kiln::Ref<Layout::LayoutController> m_LayoutController;

private:
    void OnCreate() override;
    void ApplyChange() override;
};

/// The size of the picture's pixels.
class UserSetting_ResolutionScale final : public UserSetting {
public:
    UserSetting_ResolutionScale();
    static float resolutionScale();
    void SetResolutionScale(float value) { SetValue(value); }

    Kiln::Ref<Orivale3D::DesignStudio::IFX::ResolutionScalarController> m_ResolutionScalarController;

private:
    void OnCreate() override;
    void ApplyChange() override;
};

/// The finishes' high-quality shaders.
class UserSetting_ShaderQuality final : public UserSetting {
public:
    UserSetting_ShaderQuality();
    static float shaderQuality();
    void SetShaderQuality(float value) { SetValue(value); }

    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager> m_AtomMaterialManager;

private:
    void OnCreate() override;
    void ApplyChange() override;
};

/// The margin at the screen's sides. It has nothing to apply: the safe-area controller watches the setting.
class UserSetting_UISafeBorder final : public UserSetting {
public:
    UserSetting_UISafeBorder();
    static float uiSafeBorder();
    void SetUiSafeBorder(float value) { SetValue(value); }
};

/// How light the scene's background is.
class UserSetting_BackgroundColor final : public UserSetting {
public:
    UserSetting_BackgroundColor();
    static float BackgroundColor();
    void SetBackgroundColor(float value) { SetValue(value); }

    Kiln::Ref<EnvironmentManager> m_EnvironmentManager;

private:
    void OnCreate() override;
    void ApplyChange() override;
};

}  // namespace Tarvanic::Orivale::UI::UserSettings
