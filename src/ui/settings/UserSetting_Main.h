/*
 * Declares the page component, which holds references to its controls but no settings of its own,
 * so that the getters can be static.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
class Slider;
}  // namespace Kiln
namespace Tarvanic::Orivale {
class TrophyProject;
}
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
}

namespace Tarvanic::Orivale::UI::UserSettings {

/// The user's settings page itself: its two switches, its facts and its buttons, refreshed whenever it is shown.
class UserSetting_Main : public Kiln::Component {
public:
    static float snapToGridSetting();
    // Rewrites the texts of both switches, so both text labels must be set.
    void SetSnapToGridSetting(float value);
    static float autoFocusSetting();
    void SetAutoFocusSetting(float value);
    static void QuitButton();

    // This label and the build text may be left unset; the other labels, the sliders and the
    // objects are required.
    Kiln::Ref<Kiln::Label> m_InfomationText;
    Kiln::Ref<Kiln::Label> m_BuildVersionText;
    Kiln::Ref<Kiln::Label> m_SnapToGridTextValue;
    Kiln::Ref<Kiln::Label> m_AutoFocusTextValue;
    Kiln::Ref<Kiln::Slider> m_SnapToGridSlider;
    Kiln::Ref<Kiln::Slider> m_AutoFocusSlider;
    Kiln::Ref<Kiln::SceneObject> m_ButtonOBJShareViaMail;
    Kiln::Ref<Kiln::SceneObject> m_ButtonOBJShareViaFileIO;
    Kiln::Ref<Kiln::SceneObject> m_SliderSafeAreaBounds;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowShareButtons() const;
    void ShowSwitches() const;
    void ShowFacts() const;

    // Found once on creation and used on each enabling, so both must be in the scene by then.
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomManager> m_AtomManager;
    Kiln::Ref<TrophyProject> m_TrophyProject;
};

}  // namespace Tarvanic::Orivale::UI::UserSettings
