#include <gmock/gmock.h>

#include "submission/network/WWWClient.h"
#include "support/AwaitServer.h"
#include "support/StandInServer.h"

namespace {

using namespace testing;
using TarvanicStudios::Features::Networking::WWWClient;
using Fault = StandInServer::Reply::Fault;

class Request : public Test {
protected:
    // Empties the list first, so it holds only what happens from here on. Clients made one after
    // the other without waiting share it, as the last test does. The client belongs to its scene
    // object; callers get just a reference.
    WWWClient& NewClient() {
        m_Outcomes.clear();
        auto& client = Kiln::CreateObject("Client").AddComponent<WWWClient>();
        client.SetOnDone([this](const auto& request) { m_Outcomes.push_back("done: " + request.Text()); });
        client.SetOnFail([this](const auto& request) { m_Outcomes.push_back("failed: " + request.Error()); });
        client.SetOnDisposed([this](const auto&) { m_Outcomes.emplace_back("disposed"); });
        client.SetOnTimedOut([this](const auto&) { m_Outcomes.emplace_back("timed out"); });
        client.SetOnProgress([this](float value) { m_Progress = value; });
        return client;
    }

    /// Waits for the first outcome, and then long enough for any wrong second one.
    const std::vector<std::string>& Outcomes() {
        EXPECT_TRUE(AwaitServer(m_App, [this] { return !m_Outcomes.empty(); }));
        // Longer than the limit of 10 seconds that most requests here are given, so a time-out
        // still running after the end would show as a second line.
        m_App.Wait(11);
        return m_Outcomes;
    }

    const std::vector<std::string>& Fetch(const std::string& url) {
        NewClient().RequestDownload(url, 10, false);
        return Outcomes();
    }

    // Declared before the app, so it is destroyed after it and outlives the requests that the app
    // still holds.
    StandInServer m_Server;
    std::vector<std::string> m_Outcomes;
    // Below the range of progress, which ends at 1, so it means that none has been reported yet.
    float m_Progress = -1;
    TestApp m_App;
};

TEST_F(Request, PostsItsFormInOrderAndGetsWithoutOne) {
    // Three million carriage returns: any conversion of line ends on the way would change the
    // size.
    const std::vector<std::uint8_t> file(3'000'000, '\r');
    WWWClient& client = NewClient();
    // A line break followed by two dashes is how a multipart boundary begins, so this value must
    // not be mistaken for one.
    client.AddField("z", "Zoë 李\r\n--");
    // A part without content is left out of the form and logged, and the parts around it still go.
    client.AddBinaryData("absent", std::nullopt);
    client.AddBinaryData("a", file, "a.jpg", "image/jpeg");
    client.AddHeader("Authorization", "Basic eDp5");
    // The refused empty value must leave the header set before it as it was.
    EXPECT_THROW(client.AddHeader("Authorization", ""), std::invalid_argument);
    client.RequestUpload(m_Server.Address() + "/up", 10, false);
    EXPECT_THAT(Outcomes(), ElementsAre("done: SUCCESS"));
    EXPECT_EQ(m_Progress, 1);

    const StandInServer::Request post = m_Server.Requests("/up").at(0);
    EXPECT_THAT(post.PartNames(), ElementsAre("z", "a"));
    EXPECT_EQ(post.Part("z").content, "Zoë 李\r\n--");
    EXPECT_EQ(post.Part("a").content.size(), file.size());
    EXPECT_EQ(post.headers.at("Authorization"), "Basic eDp5");
    EXPECT_EQ(m_App.CountLogged("AddBinaryData: contents is empty (null)"), 1);

    // A client without any fields sends GET, even when asked to upload.
    NewClient().RequestUpload(m_Server.Address() + "/up", 10, false);
    Outcomes();
    EXPECT_EQ(m_Server.Requests("/up").at(1).method, "GET");
}

TEST_F(Request, EachKindOfFailureIsReportedOnce) {
    m_Server.Answer("/error", {.body = "SUCCESS", .status = 500});
    m_Server.Answer("/cut", {.body = "SUCCESS", .fault = Fault::Cut});
    m_Server.Answer("/local", {.redirectTo = "file:///etc/hostname"});
    // This server is gone at the end of the statement, so its address refuses connections.
    const std::string refusing = StandInServer{}.Address();

    EXPECT_THAT(Fetch(m_Server.Address() + "/error"), ElementsAre("failed: HTTP error 500"));
    // Covers a broken transfer, a redirect to a local file, a refused connection, a local file
    // asked for directly and no address at all. Each must end in one failure, with no second
    // callback.
    for (const std::string& url : {m_Server.Address() + "/cut", m_Server.Address() + "/local", refusing,
                                   std::string{"file:///etc/hostname"}, std::string{}}) {
        EXPECT_THAT(Fetch(url), ElementsAre(StartsWith("failed: "))) << url;
    }
}

TEST_F(Request, CredentialsDoNotFollowARedirectToAnotherServer) {
    const StandInServer other;
    m_Server.Answer("/moved", {.redirectTo = other.Address() + "/new"});
    WWWClient& client = NewClient();
    client.AddHeader("Authorization", "Basic eDp5");
    // The redirect itself is followed and the download succeeds; just the credentials stay behind.
    client.RequestDownload(m_Server.Address() + "/moved", 10, false);
    EXPECT_THAT(Outcomes(), ElementsAre("done: SUCCESS"));
    EXPECT_FALSE(other.Requests("/new").at(0).headers.contains("Authorization"));
}

TEST_F(Request, AFormFollowsARedirectOnlyOnItsOwnHost) {
    const StandInServer other;
    // Both codes tell a client to repeat the same method with the same body, so following one
    // sends the form again.
    for (const int status : {307, 308}) {
        m_Server.Answer("/moved", {.status = status, .redirectTo = other.Address() + "/new"});
        m_Server.Answer("/here", {.status = status, .redirectTo = m_Server.Address() + "/new"});
        for (const char* path : {"/moved", "/here"}) {
            WWWClient& client = NewClient();
            client.AddField("email", "zoe@example.org");
            client.RequestUpload(m_Server.Address() + path, 10, false);
            const std::string expected =
                path == std::string{"/here"} ? "done: SUCCESS" : "failed: Redirected to another host";
            EXPECT_THAT(Outcomes(), ElementsAre(StartsWith(expected))) << status << path;
        }
    }
    EXPECT_THAT(other.Requests("/new"), IsEmpty());
    // One from "/here" for each of the two codes.
    ASSERT_THAT(m_Server.Requests("/new"), SizeIs(2));
    EXPECT_EQ(m_Server.Requests("/new")[1].Part("email").content, "zoe@example.org") << "re-posted there";
}

TEST_F(Request, TimesOutAfterTheLastProgressUnlessForced) {
    m_Server.Answer("/stall", {.fault = Fault::Stall});
    for (const bool forced : {false, true}) {
        WWWClient& client = NewClient();
        client.AddField("a", "b");
        client.RequestUpload(m_Server.Address() + "/stall", 10, forced);
        // Unforced, the limit of 10 seconds starts again with progress, so 9.8 seconds after the
        // last byte the request still runs, and at 10.2 it has timed out. Forced, it counts from
        // the start: 6 + 9.8 = 15.8 is already past the limit.
        m_App.Platform().m_Now += 6;  // before the first byte goes out
        ASSERT_TRUE(AwaitServer(m_App, [this] { return m_Progress == 1; }));
        m_App.Wait(9.8);
        EXPECT_EQ(m_Outcomes.size(), forced ? 1U : 0U);
        m_App.Wait(0.4);
        EXPECT_THAT(m_Outcomes, ElementsAre("timed out"));
    }
}

TEST_F(Request, WithoutATimeOutEndsOnlyByCancellingOrDestroying) {
    m_Server.Answer("/stall", {.fault = Fault::Stall});
    WWWClient& cancelled = NewClient();
    WWWClient& destroyed = NewClient();
    // A limit of 0 means none, so 20 seconds bring no outcome.
    cancelled.RequestDownload(m_Server.Address() + "/stall", 0, false);
    destroyed.RequestDownload(m_Server.Address() + "/stall", 0, false);
    m_App.Wait(20);
    EXPECT_THAT(m_Outcomes, IsEmpty());

    cancelled.CancelRequest();
    // The second cancel must do nothing, and destroying a client reports nothing, so a single
    // "disposed" is expected from both clients together.
    cancelled.CancelRequest();
    Kiln::Destroy(destroyed);
    EXPECT_THAT(Outcomes(), ElementsAre("disposed"));
}

}  // namespace
