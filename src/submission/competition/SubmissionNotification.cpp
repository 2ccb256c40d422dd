/*
 * Keeps the submit controls in step with the competition status. After enabling, a timer polls
 * until interaction is unlocked; then the component subscribes to `CompetitionInfo`, applies the
 * current status at once and is driven by the event from there on. A `CompetitionInfo` must exist
 * before `OnCreate` runs, because `ShowStatus` uses its instance untested.
 */
#include "submission/competition/SubmissionNotification.h"

#include <fmt/format.h>

#include "editor/project/TrophyProject.h"
#include "editor/strings/NotificationStrings.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Label.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"
#include "ui/panels/PanelSlider.h"

namespace Tarvanic::Orivale::UI {

using Network::CompetitionInfo;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

void SubmissionNotification::OnCreate() {
    m_SubmissionNavBarTextGO = m_SubmissionNavBarButton->Transform().Child(0).Object();
    ShowStatus(false);
}

void SubmissionNotification::OnEnable() {
    StartRepeatingTimer("WantsToNotifyUser", 1.2F, 1, [this] { WantsToNotifyUser(); });
}

void SubmissionNotification::OnDisable() {
    CancelAllTimers();
    if (auto* competition = CompetitionInfo::Instance()) competition->OnReceiveCompetitioninfo.Unsubscribe(*this);
}

void SubmissionNotification::WantsToNotifyUser() {
    const auto& settings = CustomSettings::Settings();
    if (settings.AppInteractionIsLocked || settings.WatchConstruction) return;
    // Comes before the test of the project, so a design that cannot be saved ends the polling too,
    // until the next enabling.
    CancelAllTimers();
    if (!Kiln::FindComponent<TrophyProject>()->IsSavable()) return;

    CompetitionInfo& competition = *CompetitionInfo::Instance();
    competition.OnReceiveCompetitioninfo.Subscribe(*this, &SubmissionNotification::CompetitioninfoReceived);
    // The event reports only later news, so the present status is applied by hand.
    CompetitioninfoReceived(competition.m_CompetitionActive, competition.GetDaysleft());
}

void SubmissionNotification::CompetitioninfoReceived(bool competitionIsActive, const std::string& daysLeft) {
    ShowStatus(competitionIsActive);
    const int hour = CustomSettings::Settings().LastSuccesfulHourCompCheck;
    // An open status can arrive more than once for the same check, and the panel slides in only
    // for the first. The initial -1 equals no hour.
    if (!competitionIsActive || hour == m_LastHourChecked) return;
    m_LastHourChecked = hour;
    m_ButtonText->SetText(
        fmt::format(::Orivale::LangaugeStrings::NotificationStrings::competitionNotification, daysLeft));
    m_PanelSlider->EnablePanel();
}

void SubmissionNotification::ShowStatus(bool canSubmit) const {
    m_Button->SetActive(canSubmit);
    m_SubmissionNavBarButton->SetInteractable(canSubmit);
    // Follows the live status, not `canSubmit`.
    m_SubmissionNavBarTextGO->SetActive(CompetitionInfo::Instance()->m_CompetitionActive);
}

}  // namespace Tarvanic::Orivale::UI
