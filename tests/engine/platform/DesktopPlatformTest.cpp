/*
 * Runs the desktop's mail, picture picker and web page calls against small shell scripts in place
 * of the real programs. The fixture narrows PATH to a temporary folder, so a program is found only
 * once a test has installed it. A script's exit code or output brings about each outcome, and some
 * scripts write down their arguments to show what reached them. Results arrive through callbacks,
 * for which Await polls the platform.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/MediaPicker.h"
#include "engine/platform/Sharing.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Kiln;
namespace fs = std::filesystem;

/// A desktop whose only programs are the scripts that a test installs.
class Desktop : public testing::Test {
protected:
    // With this PATH the scripts can use just what the shell has built in, such as printf, echo
    // and exit.
    Desktop() { setenv("PATH", m_Folder.Path().c_str(), 1); }
    ~Desktop() override { setenv("PATH", m_UsualPath.c_str(), 1); }

    fs::path File(const std::string& name) const { return m_Folder.Path() / name; }

    void Install(const std::string& program, const std::string& script) const {
        ASSERT_TRUE(Files::WriteText(File(program), "#!/bin/sh\n" + script));
        fs::permissions(File(program), fs::perms::owner_all);
    }

    // The result is taken by reference because the callback fills in the caller's variable during
    // one of the polls below. A result that is there before the first poll fails the test.
    template <class T>
    T Await(const std::optional<T>& result) {
        EXPECT_FALSE(result) << "completed before the next frame";
        for (; !result; std::this_thread::sleep_for(std::chrono::milliseconds{1})) m_Platform.Poll();
        return *result;
    }

    ShareResult Send(const Mail& mail) {
        std::optional<ShareResult> result;
        Sharing::Compose(mail, [&](ShareResult reported) { result = reported; });
        return Await(result);
    }

    PickResult Pick(float scale = 1) {
        std::optional<PickResult> result;
        MediaPicker::Pick({.scale = scale}, [&](PickResult reported, Bitmap photo) {
            result = reported;
            m_Photo = std::move(photo);
        });
        return Await(result);
    }

    // The order of these members matters: the usual path is read before the constructor's body
    // replaces it, and the folder must exist before File can name the platform's folders in it.
    std::string m_UsualPath = std::getenv("PATH");
    TemporaryFolder m_Folder;
    DesktopPlatform m_Platform{Device::Desktop(), File("data"), File("cache")};
    Bitmap m_Photo;
};

TEST_F(Desktop, MailReachesItsProgramWordForWord) {
    // The subject would run a command if a shell read it, the body has a line break, and the
    // attachment's name tries to climb out of its folder.
    const Mail mail{"$(reboot); 'x'", "two\nlines", {"../trophy.obj", "text/plain", {'v'}}};
    EXPECT_EQ(Send(mail), ShareResult::Unavailable);

    // The shell's printf repeats its format for each argument, so a bar marks where each one ends
    // and a split or joined argument would show.
    Install("xdg-email", "printf '%s|' \"$@\" > " + File("arguments").string());
    EXPECT_EQ(Send(mail), ShareResult::Closed);
    // Only the last part of the attachment's name is kept, so the file stays inside the mail
    // folder.
    const fs::path attachment = File("cache/mail/trophy.obj");
    EXPECT_EQ(*Files::ReadText(File("arguments")),
              "--utf8|--subject|$(reboot); 'x'|--body|two\nlines|--attach|" + attachment.string() + "|");
    EXPECT_EQ(*Files::ReadText(attachment), "v");

    Install("xdg-email", "exit 4");
    EXPECT_EQ(Send(mail), ShareResult::Failed);
    Install("xdg-email", "exit 3");  // it found no mail program
    EXPECT_EQ(Send(mail), ShareResult::Unavailable);
}

TEST_F(Desktop, ThePickerReportsEachOutcome) {
    EXPECT_EQ(Pick(), PickResult::Unavailable);

    Install("zenity", "exit 1");
    EXPECT_EQ(Pick(), PickResult::Cancelled);

    // The script prints the chosen path as the picker would. The space in it shows that the line
    // is taken whole.
    Install("zenity", "echo '" + File("my photo.png").string() + "'");
    ASSERT_TRUE(Files::WriteText(File("my photo.png"), "no picture"));
    EXPECT_EQ(Pick(), PickResult::Failed);

    ASSERT_TRUE(Files::Write(File("my photo.png"), ImageCodec::EncodePng(Bitmap{40, 20})));
    // Half of the 40 pixels is the 20 expected below.
    EXPECT_EQ(Pick(0.5F), PickResult::Selected);
    EXPECT_EQ(m_Photo.width, 20);
}

TEST_F(Desktop, APageReachesItsProgramAndAFailureIsReported) {
    const auto open = [this] {
        std::optional<bool> opened;
        m_Platform.OpenUrl("https://example.org/?a=1;reboot", [&](bool reported) { opened = reported; });
        return Await(opened);
    };
    EXPECT_FALSE(open());

    Install("xdg-open", "printf '%s|' \"$@\" > " + File("arguments").string());
    EXPECT_TRUE(open());
    EXPECT_EQ(*Files::ReadText(File("arguments")), "https://example.org/?a=1;reboot|");

    Install("xdg-open", "exit 3");  // what it says where it finds no browser
    EXPECT_FALSE(open());
}

}  // namespace
