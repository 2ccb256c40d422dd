#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kiln {
class Button;
class Label;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

class PanelSlider;

/// Enables the designer's submit button while the competition is open, and slides in a notice after each hourly check.
class SubmissionNotification : public Kiln::Component {
public:
    /// Starts following the status, unless interaction is locked or the design is read-only.
    void WantsToNotifyUser();
    void CompetitioninfoReceived(bool competitionIsActive, const std::string& daysLeft);

    Kiln::Ref<PanelSlider> m_PanelSlider;
    Kiln::Ref<Kiln::Label> m_ButtonText;
    /// Shown only while the competition is open.
    Kiln::Ref<Kiln::SceneObject> m_Button;
    /// Its first child is its label.
    Kiln::Ref<Kiln::Button> m_SubmissionNavBarButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowStatus(bool canSubmit) const;

    Kiln::Ref<Kiln::SceneObject> m_SubmissionNavBarTextGO;
    int m_LastHourChecked = -1;
};

}  // namespace Tarvanic::Orivale::UI
