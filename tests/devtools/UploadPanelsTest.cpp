#include "devtools/panels/tools/DevPanel_FileSystem.h"
#include "devtools/panels/tools/DevPanel_Screenshot.h"
#include "engine/platform/Files.h"
#include "support/AwaitServer.h"
#include "support/DeveloperMenu.h"
#include "support/StandInServer.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using testing::ElementsAre;

class UploadPanels : public DeveloperMenu {
protected:
    /// Opens the browser on a folder with one file, an empty folder and a folder that is not empty.
    DevPanel_FileSystem& OpenFiles() {
        EXPECT_TRUE(Kiln::Files::CreateFolder(m_Root / "empty"));
        EXPECT_TRUE(Kiln::Files::CreateFolder(m_Root / "full/inner"));
        EXPECT_TRUE(Kiln::Files::WriteText(m_Root / "notes.xml.txt", "hello"));
        // The panel gets its path before it is opened, so it starts out in this folder.
        auto& panel = *Kiln::FindComponent<DevPanel_FileSystem>();
        panel.m_PathTargetIndex = static_cast<int>(Core::KilnSupport::eDataPathTargets::CUSTOM_PATH);
        panel.m_CustomPath = m_Root;
        return Open<DevPanel_FileSystem>();
    }

    void AwaitResult(std::string_view result) {
        // ASSERT_TRUE leaves only this helper, so after a timeout the calling test goes on with
        // its next line.
        ASSERT_TRUE(AwaitServer(m_App, [] { return OverlayUser::Shows("CONTINUE"); }));
        EXPECT_TRUE(OverlayUser::Find(result));
    }

    const std::filesystem::path m_Root = m_App.DataFolder() / "browsed";
};

TEST_F(UploadPanels, DeletesNeedLeaveAndSpareFoldersWithContent) {
    OpenFiles();
    m_User.ClickInRow("notes.xml.txt", "Delete");
    EXPECT_TRUE(exists(m_Root / "notes.xml.txt"));
    m_User.Click("Allow Deletes");
    // The click that did nothing before now removes the file and the empty folder, while full
    // stays because it holds inner.
    for (const char* name : {"notes.xml.txt", "full", "empty"}) m_User.ClickInRow(name, "Delete");
    EXPECT_FALSE(exists(m_Root / "notes.xml.txt"));
    EXPECT_FALSE(exists(m_Root / "empty"));
    EXPECT_TRUE(exists(m_Root / "full/inner"));
}

TEST_F(UploadPanels, UpLevelWorksFromTheCurrentPathAndStopsAtTheTop) {
    DevPanel_FileSystem& panel = OpenFiles();
    m_User.Click("full");
    EXPECT_TRUE(OverlayUser::Find("inner"));
    m_User.Click("Up Level");
    EXPECT_EQ(panel.CurrentPath(), m_Root);
    for (int i = 0; i < 12; ++i) panel.MoveUpDirectoryLevel();
    // The path stops at the first folder below the root, for example /tmp for /tmp/a/browsed;
    // std::next skips the leading "/" element. Further calls change nothing.
    EXPECT_EQ(panel.CurrentPath(), "/" + std::next(m_Root.begin())->string());
}

TEST_F(UploadPanels, UpLevelLeadsBackToARootThatEndsInASlash) {
    DevPanel_FileSystem& panel = OpenFiles();
    panel.m_CustomPath = m_Root.string() + "/";
    panel.SetNewRootDirectory();
    m_App.Skip(2);
    m_User.Click("full");
    m_User.Click("Up Level");
    // Paths with and without a trailing slash compare as unequal, so going up has to restore the
    // root exactly as it was entered.
    EXPECT_EQ(panel.CurrentPath(), panel.m_CustomPath);
}

TEST_F(UploadPanels, AFileReachesTheServerAndOnlyThatServerGetsTheLogin) {
    const StandInServer own;
    const StandInServer other;
    // The account names the first server's address, which ties the user and password to requests
    // that go there.
    OpenFiles().m_Account = {own.Address(), "user", "secret"};
    for (const StandInServer* server : {&own, &other}) {
        CustomSettings::Settings().UploadURL_UploaderFile = server->Address() + "/file";
        m_User.Click("Upload");
        AwaitResult("SUCCESS");
        m_User.Click("CONTINUE");
    }

    const StandInServer::Request request = own.Requests("/file").at(0);
    EXPECT_THAT(request.PartNames(), ElementsAre("Registration", "UniqueID", "fileToUpload"));
    EXPECT_EQ(request.Part("fileToUpload").content, "hello");
    EXPECT_EQ(request.Part("fileToUpload").mimeType, "text/plain");
    EXPECT_EQ(request.headers.at("Authorization"), "Basic dXNlcjpzZWNyZXQ=");
    EXPECT_EQ(other.Requests("/file").at(0).headers.at("Authorization"), "Basic Og==");
    // Neither the password nor its encoded form from the header may reach the log.
    EXPECT_EQ(m_App.CountLogged("secret") + m_App.CountLogged("dXNlcjpzZWNyZXQ"), 0);
}

TEST_F(UploadPanels, AFailedReadLeavesThePanelAndNoServerIsAClearFailure) {
    DevPanel_FileSystem& panel = OpenFiles();
    panel.UploadFile(m_Root / "gone.txt");
    m_App.Skip();
    EXPECT_EQ(m_App.CountLogged("DevPanel_FileSystem: UploadFile:"), 1);
    // Finding this button shows that the failed read left the panel usable. The test sets no
    // upload address, so this attempt ends in a failure with a readable reason.
    m_User.Click("Upload");
    AwaitResult("FAILURE");
    EXPECT_TRUE(OverlayUser::Shows("No upload server is configured"));
}

TEST_F(UploadPanels, AScreenshotGoesWithItsReportAndALowerCaseSuccessIsAFailure) {
    StandInServer server;
    // The answer is compared with regard to case, so this body counts as a failure although the
    // request itself arrives complete.
    server.Answer("/shot", {.body = "success"});
    CustomSettings::Settings().ScreenShot_UploadURL = server.Address() + "/shot";
    Open<DevPanel_Screenshot>();
    m_User.Click("PNG");
    m_User.Click("Upload Screenshot");
    EXPECT_FALSE(OverlayUser::Find("Close"));
    AwaitResult("FAILURE");
    m_User.Click("CONTINUE");
    EXPECT_TRUE(OverlayUser::Find("Close"));

    const StandInServer::Request request = server.Requests("/shot").at(0);
    EXPECT_THAT(request.PartNames(),
                ElementsAre("Registration", "UniqueID", "Contact", "Comment", "ApplicationInfo", "fileToUpload"));
    EXPECT_THAT(request.Part("ApplicationInfo").content, testing::StartsWith("KILNINFO\nKiln Version;"));
    EXPECT_EQ(request.Part("fileToUpload").fileName, "DevPanelScreenshot.png");
    // A PNG file begins with these bytes. The hex escape ends before the P, which is no hex digit.
    EXPECT_THAT(request.Part("fileToUpload").content, testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace TarvanicStudios::Features::DeveloperPanels
