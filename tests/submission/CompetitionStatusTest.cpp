#include <gmock/gmock.h>

#include "app/startup/Services.h"
#include "app/submission/Submission.h"
#include "engine/platform/Files.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/network/CompetitionServer.h"
#include "support/AwaitServer.h"
#include "support/StandInServer.h"
#include "ui/popups/CompetitionAlert.h"

namespace {

using namespace testing;
using namespace Tarvanic::Orivale;
using Network::CompetitionInfo;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using Information = StandInServer::Information;
using Fault = StandInServer::Reply::Fault;
constexpr const char* kPath = StandInServer::kInformationPath;

/// Version 2.1 of the app in a scene with only the services and the status.
class CompetitionStatus : public Test {
protected:
    // The file must exist before Start, whose restart makes the app read the server's address from
    // it. EXPECT is used because gtest's ASSERT macros cannot stand in a constructor.
    CompetitionStatus() { EXPECT_TRUE(Kiln::Files::WriteText(ConfigFile(), m_Server.Configuration())); }

    std::filesystem::path ConfigFile() const { return m_App.DataFolder() / "config.json"; }
    static CompetitionInfo& Status() { return *CompetitionInfo::Instance(); }

    void Start() {
        m_App.Restart();
        m_App.BuildScene([] {
            Orivale::App::BuildServices();
            Orivale::App::BuildCompetitionStatus();
        });
        // Set only after the scene is built, as the instance comes from the services.
        CustomSettings::Instance()->m_BundleIdentityAsset.BundleVersion = "2.1";
        // A test may call Start twice, and the second run must not inherit the first one's
        // announcements.
        m_Announced.clear();
        m_ClosedAnnounced = 0;
        Status().OnReceiveCompetitioninfo.Subscribe([this](bool isOpen, const std::string& left) {
            // Both branches have to be void for the conditional to compile, hence the cast of the
            // count.
            isOpen ? m_Announced.push_back(left) : static_cast<void>(++m_ClosedAnnounced);
        });
    }

    void AwaitCheck() {
        // Waits for the check to begin before waiting for its end. The second condition alone
        // would already be true before any request was sent.
        ASSERT_TRUE(m_App.WaitUntil([] { return Status().IsFetching(); }, 31));
        ASSERT_TRUE(AwaitServer(m_App, [] { return !Status().IsFetching(); }));
    }

    static std::string Alert() {
        const auto* alert = Kiln::FindComponent<UI::CompetitionAlert>();
        return alert ? alert->Name() : "";
    }

    StandInServer m_Server;
    std::vector<std::string> m_Announced;  ///< Open, with the days left.
    int m_ClosedAnnounced = 0;
    // Declared last and so destroyed first, while the server and the lists that its subscriber
    // writes to still exist.
    TestApp m_App;
};

TEST_F(CompetitionStatus, TheAlertComesOnceADayAndTheAnnouncementFollowsIt) {
    Start();
    AwaitCheck();
    EXPECT_THAT(m_Server.Requests(kPath).at(0).target, HasSubstr("?t=2."));
    EXPECT_EQ(Alert(), "Competition Alert");
    // As long as the alert is up, the announcement is held back.
    EXPECT_THAT(m_Announced, IsEmpty());

    m_App.Wait(32);
    EXPECT_EQ(Alert(), "");
    EXPECT_THAT(m_Announced, ElementsAre("12 days left"));

    // Saving lets the restarted app know that today's alert has been shown. The announcement then
    // comes with the check, without an alert before it.
    CustomSettings::Instance()->SaveSettings("test");
    Start();
    AwaitCheck();
    EXPECT_EQ(Alert(), "");
    EXPECT_THAT(m_Announced, ElementsAre("12 days left"));
}

TEST_F(CompetitionStatus, APauseClosesTheAlertAndStillAnnounces) {
    Start();
    AwaitCheck();
    m_App.SetPaused(true);
    m_App.SetPaused(false);
    // A single short skip takes the place of the 32 seconds the alert would otherwise need to go
    // away.
    m_App.Skip();
    EXPECT_EQ(Alert(), "");
    EXPECT_THAT(m_Announced, SizeIs(1));
}

TEST_F(CompetitionStatus, FollowsTheReply) {
    struct Case {
        Information reply;
        std::string left;  // empty for closed
    };
    Start();
    // A locked interface holds alerts back while the replies are fed in directly, without the
    // server.
    CustomSettings::LockdownAppInteraction(true);
    // At 24 the hours are still named, while 47 and 48 are whole days rounded down: 47 / 24 is 1
    // and 48 / 24 is 2. Versions compare number by number against the app's 2.1, so 2.1.0 is met
    // but 2.10 is not, since 10 exceeds 1. The word must be YES in capitals. In test mode a closed
    // competition opens, but only when the app is newer than the minimum: 2.0 opens it and 2.1
    // does not.
    for (const auto& [reply, left] : std::vector<Case>{
             {{.hoursLeft = "0"}, "last few mintues!"},
             {{.hoursLeft = "1"}, "1 hour left"},
             {{.hoursLeft = "24"}, "24 hours left"},
             {{.hoursLeft = "47"}, "1 day left"},
             {{.minVersion = "2.1.0", .hoursLeft = "48"}, "2 days left"},
             {{.hoursLeft = "soon"}, ""},
             {{.competition = "yes"}, ""},
             {{.minVersion = "2.10"}, ""},
             {{.competition = "NO", .minVersion = "2.0", .testMode = "TRUE"}, "10 days left"},
             {{.competition = "NO", .minVersion = "2.1", .testMode = "TRUE"}, ""},
         }) {
        Status().SetCurrentCompetitionInfo(reply.ToXml());
        EXPECT_EQ(Status().m_CompetitionActive ? Status().GetDaysleft() : "", left) << reply.ToXml();
    }
}

TEST_F(CompetitionStatus, AnOldAppIsToldToUpdate) {
    // A minimum of 3 is above the app's 2.1, so the competition is closed to it and the alert says
    // why.
    m_Server.Answer(kPath, {Information{.minVersion = "3"}.ToXml()});
    Start();
    AwaitCheck();
    EXPECT_THAT(Kiln::FindComponents<UI::CompetitionAlert>(), SizeIs(1));
    EXPECT_EQ(Alert(), "Below Version Alert");
    m_App.Wait(32);
    EXPECT_EQ(Alert(), "");
    EXPECT_THAT(m_Announced, IsEmpty());
    EXPECT_EQ(m_ClosedAnnounced, 1);
}

TEST_F(CompetitionStatus, ALockedInterfaceDefersTheAlert) {
    Start();
    // Locked before the check ends, because an unlocked interface would show the alert as soon as
    // the reply is in.
    CustomSettings::LockdownAppInteraction(true);
    AwaitCheck();
    m_App.Wait(59.5);
    EXPECT_EQ(Alert(), "");
    CustomSettings::LockdownAppInteraction(false);
    m_App.LoadScene("Test");  // whose duplicate brings the next tick forward
    m_App.Wait(2.5);
    EXPECT_EQ(Alert(), "Competition Alert");
    // Loading the scene adds a second status, of which one must remain.
    EXPECT_THAT(Kiln::FindComponents<CompetitionInfo>(), SizeIs(1));
}

TEST_F(CompetitionStatus, AnAlertThatFallsDueWhileLockedIsShownAsTheLockLifts) {
    Start();
    CustomSettings::LockdownAppInteraction(true);
    AwaitCheck();
    m_App.Wait(15);  // past the seconds in which a notice counts as fresh
    EXPECT_EQ(Alert(), "");
    CustomSettings::LockdownAppInteraction(false);
    // No scene is loaded here, unlike in the test above; lifting the lock alone has to bring the
    // alert up within this short skip.
    m_App.Skip(2);
    EXPECT_EQ(Alert(), "Competition Alert");
}

TEST_F(CompetitionStatus, AFailedCheckStaysClosedAndIsTriedAgain) {
    const std::string open = Information{}.ToXml();
    Start();
    // The first two replies carry a body that would open the competition, so the status 500 or the
    // cut transfer must be enough to refuse it. The third arrives intact but is not XML, although
    // it contains YES.
    for (const StandInServer::Reply& reply : std::vector<StandInServer::Reply>{{.body = open, .status = 500},
                                                                               {.body = open, .fault = Fault::Cut},
                                                                               {.body = "\xff\xfe<competition>YES"}}) {
        m_Server.Answer(kPath, reply);
        // Taken before the check, so that each failure is seen to announce closed exactly once.
        const int closed = m_ClosedAnnounced;
        AwaitCheck();
        EXPECT_FALSE(Status().m_CompetitionActive);
        EXPECT_EQ(m_ClosedAnnounced, closed + 1);
    }
    m_Server.Answer(kPath, {.fault = Fault::Stall});
    // Long enough for the next check to begin, which AwaitCheck allows 31 seconds for, and then to
    // time out.
    m_App.Wait(42);
    // The 500 and the cut transfer make the two; the unreadable body and the stall are logged in
    // their own words.
    EXPECT_EQ(m_App.CountLogged("CompetitionInfo: Generic_Fail: FAILURE"), 2);
    EXPECT_EQ(m_App.CountLogged("Downloaded file is not xml"), 1);
    EXPECT_EQ(m_App.CountLogged("CompetitionInfo: Generic_TimedOut FAILURE: Response: Request Timed Out"), 1);

    m_Server.Answer(kPath, {open});
    // After four failures a good reply opens the competition, so no failure ends the checking for
    // good.
    AwaitCheck();
    EXPECT_TRUE(Status().m_CompetitionActive);
}

TEST_F(CompetitionStatus, WithoutAServerNothingIsAsked) {
    // Undoes what the constructor wrote, before Start can read it.
    ASSERT_TRUE(Kiln::Files::Remove(ConfigFile()));
    Start();
    EXPECT_FALSE(m_App.WaitUntil([] { return Status().IsFetching(); }, 5));
    EXPECT_FALSE(Status().m_CompetitionActive);
}

TEST(CompetitionServer, OnlyTheWordSuccessAccepts) {
    // Case does not matter and "successful" counts as well. An occurrence inside "unsuccessful"
    // does not, but it does not spoil a later one that stands by itself.
    for (const char* reply : {"SUCCESS", "<p>Upload successful</p>", "unsuccessful at first, then a Success"}) {
        EXPECT_TRUE(Network::CompetitionServer::IsAcceptance(reply)) << reply;
    }
    for (const char* reply : {"", "OK", "Unsuccessful", "UPLOAD UNSUCCESSFUL"}) {
        EXPECT_FALSE(Network::CompetitionServer::IsAcceptance(reply)) << reply;
    }
}

}  // namespace
