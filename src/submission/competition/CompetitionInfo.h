#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "foundation/ExecutionOrder.h"
#include "submission/competition/CompetitionDataAsset.h"

namespace Tarvanic::Orivale::UI {
class DialogPopupController;
}

namespace Tarvanic::Orivale::Network {

/// Asks the competition server, once a clock hour, whether the competition is open, and tells the user. The first one
/// survives scene changes; a later one restarts its timer and goes.
class CompetitionInfo : public Kiln::Component, public CompetitionStatus {
public:
    /// Null until the first one wakes.
    static CompetitionInfo* Instance();

    /// Raised with whether the competition is open and `GetDaysleft`. An open status is raised as its notice is
    /// delivered (on a day's first check, after the alert); a closed one as the check that found it ends, whatever the
    /// lock.
    Kiln::Event<bool, const std::string&> OnReceiveCompetitioninfo;
    /// Raised as each check ends, whatever it found and whatever the lock; `WhyEntriesAreRefused` then says what.
    Kiln::Event<> OnCheckEnded;

    std::string GetDaysleft() const;
    /// An alert calls this once it has closed.
    void CompetitionPopupClosed();

    /// Fetches when the hour or the day has changed since the last good reply; otherwise looks at a pending notice.
    void CheckForCompetitionInfo();
    void FetchCompetitionInfo();
    /// Takes the status from the server's reply and acts on it.
    void SetCurrentCompetitionInfo(std::string_view result);
    void ActOnCurrentCompetitionInformation();
    /// Delivers the pending notice, or drops a stale one. It stays pending while interaction is locked, and is
    /// delivered as it unlocks.
    void WantsToNotifyUser();
    void SetDefaultCompetitionInfo() { static_cast<CompetitionStatus&>(*this) = {}; }
    void ResetWantsNotification();
    void NotificationOfActiveDebugDefines() const;

    bool IsFetching() const { return m_Fetching; }
    /// Why no entry may go out now, or nothing while the last check that ended found the competition open. A check
    /// still running does not count, although it has set the status to the default.
    static std::optional<std::string> WhyEntriesAreRefused();
    /// The entry year of the last check that found the competition open, which a failed check does not forget.
    const std::string& OpenEntryYear() const { return m_OpenEntryYear; }
    /// The last reply, or why there was none.
    const std::string& ResultMessage() const { return m_ResultMessage; }

    static int GetNowHour();
    static std::string GetNowDate();

    int ExecutionOrder() const override { return ExecutionIndex::kCompetitionInfo; }

    Kiln::Blueprint m_CompetitionAlert_XL43;
    Kiln::Blueprint m_CompetitionAlert_S169;
    Kiln::Blueprint m_BelowVersionAlert_XL43;
    Kiln::Blueprint m_BelowVersionAlert_S169;
    float m_FrequencyInSeconds = 30;
    std::shared_ptr<const CompetitionDataAsset> m_CompetitionDataAsset;
    /// Empty when no server is configured: then nothing is asked and the competition stays closed.
    std::string m_SubmissionURL = DefaultUrl();

private:
    static std::string DefaultUrl();

    void OnCreate() override;
    void OnUpdate() override;

    /// True when the app is too old for an open competition, which it then closes.
    bool ApplyVersionRules();
    /// Ends a check: decides whether entries are taken, and raises `OnCheckEnded`.
    void TakeEntriesFromCheck(bool isAppTooOld = false);
    void AnnounceIfClosed();
    void MarkNoticePending();
    void ShowAlert(const Kiln::Blueprint& large, const Kiln::Blueprint& compact);

    std::string m_ResultMessage;
    enum class Entries { Closed, AppTooOld, Open };
    Entries m_Entries = Entries::Closed;  ///< As the last check that ended found them.
    std::string m_OpenEntryYear = CompetitionStatus{}.m_CompetitionYear;
    bool m_Fetching = false;
    bool m_WantsToAlertUser = false;
    bool m_WantsToAlertMinVersion = false;
    bool m_WantsToNotifyUser = false;
    bool m_HeldByLock = false;                  ///< The pending notice waits only for interaction to unlock.
    bool m_WasLocked = false;                   ///< In the last frame.
    double m_WantsTimeStamp = 0;                // real time
    Kiln::Ref<Kiln::SceneObject> m_AlertShown;  // empties by itself when a scene change takes the alert away
    Kiln::Ref<UI::DialogPopupController> m_DialogPopupController;
};

}  // namespace Tarvanic::Orivale::Network
