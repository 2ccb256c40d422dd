/*
 * Keeps the competition status up to date from a server's reply and passes it on. A repeating
 * timer runs `CheckForCompetitionInfo`, which starts a fetch when one is due; the reply is parsed,
 * corrected by the version rules, turned into the answer on whether entries are taken, and then
 * announced. A failed or unusable reply leads to the closed default. Notices are flags with a time
 * stamp: they wait while interaction is locked, and `OnUpdate` delivers them afterwards.
 * `m_Entries` is kept apart from the status, because each due check first resets the status.
 */
#include "submission/competition/CompetitionInfo.h"

#include <ctime>
#include <utility>

#include <fmt/chrono.h>

#include "editor/strings/SubmissionStrings.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "foundation/text/Text.h"
#include "foundation/text/XMLInfo.h"
#include "settings/CustomSettings.h"
#include "submission/network/CompetitionServer.h"
#include "submission/network/RequestOutcome.h"
#include "ui/popups/DialogPopupController.h"

namespace Tarvanic::Orivale::Network {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr float kFirstCheckDelay = 2;
constexpr int kTestModeHours = 256;
// Compared with the wait modulo 60: a notice that waited 5 seconds is delivered, one of 30 is
// dropped, and one of 65 counts as 5 and is delivered.
constexpr int kLastFreshSecond = 9;
constexpr FailureLogPrefixes kLogPrefixes{
    "CompetitionInfo: Generic_Fail:", "CompetitionInfo: Generic_Disposed:", "CompetitionInfo: Generic_TimedOut"};

Kiln::Static<Kiln::Ref<CompetitionInfo>> s_Instance;

// The comparisons are exact, so "yes" in small letters counts as closed. Hours that are not a
// number become -1, which `ActOnCurrentCompetitionInformation` does not accept for an open
// competition.
CompetitionStatus ParseStatus(std::string_view reply) {
    const auto element = [&](std::string_view name) { return IO::XMLInfo::ExtractTextForElement(reply, name); };
    return {
        .m_CompetitionActive = element("competition") == "YES",
        .m_CompetitionYear = element("entryYear"),
        .m_CompetitionStart = element("startDate"),
        .m_CompetitionEnd = element("endDate"),
        .m_CompetitionHoursLeft = TarvanicStudios::Core::Text::Parse<std::int32_t>(element("hoursLeft")).value_or(-1),
        .m_MinimumAppVersion = element("minVersion"),
        .m_TestingModeActive = element("testMode") == "TRUE",
    };
}

}  // namespace

CompetitionInfo* CompetitionInfo::Instance() {
    return *s_Instance;
}

std::string CompetitionInfo::DefaultUrl() {
    return CompetitionServer::InformationUrl();
}

int CompetitionInfo::GetNowHour() {
    return fmt::localtime(std::time(nullptr)).tm_hour;
}

std::string CompetitionInfo::GetNowDate() {
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr)));
}

void CompetitionInfo::OnCreate() {
    if (!m_CompetitionDataAsset) Kiln::Log::Error("{} is missing CompetitionDataAsset", Name());
    if (Instance()) {
        Kiln::Destroy(Object());
        // Without this the survivor would run its old timer beside the one started below.
        Instance()->CancelAllTimers();
    } else {
        *s_Instance = this;
        Kiln::KeepAcrossScenes(Object());
    }
    m_DialogPopupController = Kiln::FindComponent<UI::DialogPopupController>();
    // The timer belongs to the survivor and captures it rather than `this`, since a duplicate is
    // about to be destroyed.
    Instance()->StartRepeatingTimer("CheckForCompetitionInfo", kFirstCheckDelay, m_FrequencyInSeconds,
                                    [survivor = Instance()] { survivor->CheckForCompetitionInfo(); });
}

void CompetitionInfo::CheckForCompetitionInfo() {
    // The timer keeps firing during a request, and this stops a second one from starting.
    if (m_Fetching) return;
    const auto& settings = CustomSettings::Settings();
    // Both parts are needed: 14 o'clock today and 14 o'clock yesterday have the same hour. Only a
    // usable reply stores them, so after a failure the next tick of the timer tries again.
    if (settings.LastSuccesfulDateCompCheck != GetNowDate() || settings.LastSuccesfulHourCompCheck != GetNowHour()) {
        SetDefaultCompetitionInfo();
        FetchCompetitionInfo();
    } else if (m_WantsToNotifyUser) {
        WantsToNotifyUser();
    }
}

void CompetitionInfo::FetchCompetitionInfo() {
    if (m_SubmissionURL.empty()) return;
    m_Fetching = true;
    WWWClient& client = AddSingleUseClient(Object(), kLogPrefixes, [this](bool answered, const std::string& message) {
        // Cleared on success and failure alike; if it stayed set, `CheckForCompetitionInfo` would
        // return early from then on.
        m_Fetching = false;
        m_ResultMessage = message;
        if (answered) return SetCurrentCompetitionInfo(message);
        // The reset has to come first, because the two calls after it read `m_CompetitionActive`.
        SetDefaultCompetitionInfo();
        TakeEntriesFromCheck();
        AnnounceIfClosed();
    });
    // The query only keeps caches from answering.
    client.RequestDownload(fmt::format("{}?t={:.3f}", m_SubmissionURL, Kiln::Time::Real()), WWWClient::kUsualTimeout,
                           false);
}

void CompetitionInfo::SetCurrentCompetitionInfo(std::string_view result) {
    // Whatever notice is still pending describes an earlier status.
    ResetWantsNotification();
    // A rough test that turns away, for example, a plain error page. The word may stand anywhere
    // in the reply.
    if (result.find("xml") == std::string_view::npos) {
        Kiln::Log::Warning("CompetitionInfo: Downloaded file is not xml");
        SetDefaultCompetitionInfo();
        TakeEntriesFromCheck();
        return AnnounceIfClosed();
    }
    // Assigns only the `CompetitionStatus` base and leaves the component's own flags untouched.
    static_cast<CompetitionStatus&>(*this) = ParseStatus(result);
    ActOnCurrentCompetitionInformation();
}

void CompetitionInfo::ActOnCurrentCompetitionInformation() {
    // Runs before the check of the hours, because test mode can open a closed competition. A reply
    // with "NO", test mode on and -1 hours becomes open with 256 hours for a new enough app, and
    // so passes that check.
    const bool isAppTooOld = ApplyVersionRules();
    if (m_CompetitionActive && m_CompetitionHoursLeft < 0) {
        m_CompetitionActive = false;
        Kiln::Log::Warning("CompetitionInfo: HoursLeft is negative but competition marked as still active!");
    }
    auto& settings = CustomSettings::Settings();
    if (m_CompetitionActive) {
        MarkNoticePending();
        // Has to be read before the date is stored below, or it would be false every time. It
        // limits the alert to the day's first usable reply.
        m_WantsToAlertUser = settings.LastSuccesfulDateCompCheck != GetNowDate();
    }
    settings.LastSuccesfulHourCompCheck = GetNowHour();
    settings.LastSuccesfulDateCompCheck = GetNowDate();
    // Settled before anything is announced, so a listener that asks `WhyEntriesAreRefused` gets
    // the answer of this check.
    TakeEntriesFromCheck(isAppTooOld);
    AnnounceIfClosed();
    WantsToNotifyUser();
}

void CompetitionInfo::AnnounceIfClosed() {
    // At once, locked or not: what it turns off cannot stand in the way of anything.
    if (!m_CompetitionActive) OnReceiveCompetitioninfo(false, GetDaysleft());
}

void CompetitionInfo::TakeEntriesFromCheck(bool isAppTooOld) {
    m_Entries = m_CompetitionActive ? Entries::Open : isAppTooOld ? Entries::AppTooOld : Entries::Closed;
    if (m_CompetitionActive) m_OpenEntryYear = m_CompetitionYear;
    // Raised last, when the new answer and year are both in place for subscribers to read.
    OnCheckEnded();
}

std::optional<std::string> CompetitionInfo::WhyEntriesAreRefused() {
    namespace Strings = ::Orivale::LangaugeStrings::SubmissionStrings;
    // Before the first instance wakes, entries count as closed and are refused.
    switch (Instance() ? Instance()->m_Entries : Entries::Closed) {
        case Entries::Open: return std::nullopt;
        case Entries::AppTooOld: return Strings::updateToEnter;
        case Entries::Closed: break;
    }
    return Strings::competitionNotOpen;
}

bool CompetitionInfo::ApplyVersionRules() {
    const auto& app = CustomSettings::Instance()->m_BundleIdentityAsset;
    if (m_TestingModeActive && app.IsBundleVersionGreaterThan(m_MinimumAppVersion)) {
        Kiln::Log::Warning("CompetitionInfo: Test Mode Passed - App version is above requirements! Min: {}  App: {}",
                           m_MinimumAppVersion, app.BundleVersion);
        m_CompetitionActive = true;
        m_CompetitionHoursLeft = kTestModeHours;
    }
    if (m_CompetitionActive && !app.IsBundleVersionGEqualThan(m_MinimumAppVersion)) {
        m_CompetitionActive = false;
        m_WantsToAlertMinVersion = true;
        // This notice is pending although the competition is now closed; `WantsToNotifyUser` tells
        // the case by `m_WantsToAlertMinVersion`.
        MarkNoticePending();
        Kiln::Log::Warning("CompetitionInfo: App version is below requirements! Min: {}  App: {}", m_MinimumAppVersion,
                           app.BundleVersion);
        return true;
    }
    return false;
}

void CompetitionInfo::MarkNoticePending() {
    m_WantsToNotifyUser = true;
    m_WantsTimeStamp = Kiln::Time::Real();
}

void CompetitionInfo::OnUpdate() {
    const bool isLocked = CustomSettings::Settings().AppInteractionIsLocked;
    // A frame's grace after the lock lifts lets a scene change that was asked for as it lifted happen first.
    if (m_HeldByLock && !isLocked && !m_WasLocked) WantsToNotifyUser();
    // Updated after the test above, which needs the previous frame's value. If frame 10 is locked
    // and 11 is not, the notice goes out in frame 12.
    m_WasLocked = isLocked;
}

void CompetitionInfo::WantsToNotifyUser() {
    if (CustomSettings::Settings().AppInteractionIsLocked) {
        // Set only when something is pending. The other flags stay as they are for the later call.
        m_HeldByLock = m_WantsToNotifyUser;
        return;
    }
    // Only the seconds of the wait count, not its minutes; a notice that the lock held back is delivered as it lifts.
    const bool isFresh = std::exchange(m_HeldByLock, false) ||
                         static_cast<std::int64_t>(Kiln::Time::Real() - m_WantsTimeStamp) % 60 <= kLastFreshSecond;
    // At most one branch runs. After the day's first alert the open status is not raised here but
    // in `CompetitionPopupClosed`.
    if (isFresh && m_WantsToAlertUser) {
        ShowAlert(m_CompetitionAlert_XL43, m_CompetitionAlert_S169);
    } else if (isFresh && m_WantsToAlertMinVersion) {
        ShowAlert(m_BelowVersionAlert_XL43, m_BelowVersionAlert_S169);
    } else if (isFresh && m_CompetitionActive) {
        Kiln::Log::Info("WantsToNotifyUser: OnReceiveCompetitioninfo: m_CompetitionActive: True");
        OnReceiveCompetitioninfo(true, GetDaysleft());
    }
    // Delivered or stale, the notice is used up, so it cannot appear twice.
    ResetWantsNotification();
}

void CompetitionInfo::ShowAlert(const Kiln::Blueprint& large, const Kiln::Blueprint& compact) {
    // Stays set until `CompetitionPopupClosed` or a scene change clears it, which keeps a second
    // alert from being stacked on the first.
    if (m_AlertShown) return;
    m_AlertShown = Kiln::Instantiate(CustomSettings::Settings().DeviceUseCompactInterface ? compact : large);
}

void CompetitionInfo::CompetitionPopupClosed() {
    m_AlertShown = nullptr;
    // Tested afresh, because the alert may have been the one for an old version, or the status may
    // have changed while it was open.
    if (m_CompetitionActive) OnReceiveCompetitioninfo(true, GetDaysleft());
}

void CompetitionInfo::ResetWantsNotification() {
    m_WantsToAlertUser = m_WantsToAlertMinVersion = m_WantsToNotifyUser = m_HeldByLock = false;
    m_WantsTimeStamp = 0;
}

// Whole days are rounded down: 25 to 47 hours give "1 day left", and both 48 and 71 give "2 days
// left".
std::string CompetitionInfo::GetDaysleft() const {
    const int hours = m_CompetitionHoursLeft;
    if (hours == 0) return "last few mintues!";
    if (hours == 1) return "1 hour left";
    if (hours <= 24) return fmt::format("{} hours left", hours);
    return hours < 48 ? "1 day left" : fmt::format("{} days left", hours / 24);
}

void CompetitionInfo::NotificationOfActiveDebugDefines() const {
    if (!m_DialogPopupController || CustomSettings::Settings().WatchConstruction) return;
    m_DialogPopupController->OpenDialogPopup("ALERT: RUNNING WITH DEBUG DEFINES",
                                             "This build is not suitable for release! Debug Defines in Use.\n");
}

}  // namespace Tarvanic::Orivale::Network
