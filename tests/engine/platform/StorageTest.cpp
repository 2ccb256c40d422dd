/*
 * Tests how files and preferences are kept when things go wrong: no room on the disk, refused
 * operations, a restart or a damaged file. The file tests work in a temporary folder and also list
 * its names, so that a leftover is noticed. The preference tests restart the engine to make values
 * go through the file.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/engine/TestEngine.h"

namespace {

using namespace Kiln;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

// The order of a folder's entries is unspecified, so callers compare the names without regard to
// it.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) names.push_back(entry.path().filename());
    return names;
}

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFileAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "design";
    ASSERT_TRUE(Files::WriteText(file, "first"));
    ASSERT_TRUE(Files::WriteText(file, "second"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; the hard one stays, or the usual limit could not be
    // restored.
    const rlimit tiny{100, usual.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const Status replaced = Files::WriteText(file, std::string(1000, 'x'));
    const Status created = Files::WriteText(folder.Path() / "other", std::string(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before any check can fail and report.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(replaced.Reason(), "File too large");
    EXPECT_FALSE(created);
    EXPECT_EQ(*Files::ReadText(file), "second");
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAre("design"));
}

TEST(Files, RefusesWhatItCannotDo) {
    const TemporaryFolder folder;
    const fs::path a = folder.Path() / "a", b = folder.Path() / "b", inner = folder.Path() / "inner";
    ASSERT_TRUE(Files::WriteText(a, "a"));
    ASSERT_TRUE(Files::CreateFolder(inner));

    EXPECT_TRUE(Files::Copy(a, b));
    // The target exists by now, and a copy does not replace it.
    EXPECT_FALSE(Files::Copy(a, b));
    EXPECT_FALSE(Files::Read(inner));
    EXPECT_FALSE(Files::WriteText(inner, "over a folder"));
    EXPECT_FALSE(Files::WriteText(folder.Path() / "missing" / "c", "c"));
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAre("a", "b", "inner"));
}

TEST(Preferences, SurviveARestartWithTheirKinds) {
    TestEngine app;
    Preferences::SetText("name", "Zoë \"李\"");
    Preferences::SetInteger("count", -7);
    Preferences::SetFloat("scale", 0.1F);
    Preferences::SetFloat("whole", 2);
    app.Restart();

    EXPECT_EQ(Preferences::Text("name"), "Zoë \"李\"");
    EXPECT_EQ(Preferences::Integer("count"), -7);
    EXPECT_EQ(Preferences::Float("scale"), 0.1F);
    // A whole number saved as a float does not come back as an integer: the fallback is returned,
    // as it is for an integer read as text.
    EXPECT_EQ(Preferences::Integer("whole", 5), 5);
    EXPECT_EQ(Preferences::Text("count", "fallback"), "fallback");
}

TEST(Preferences, AFailedSaveIsTriedAgain) {
    TestEngine app;
    Preferences::SetInteger("count", 1);
    app.Platform().m_DiskIsFull = true;
    EXPECT_FALSE(Preferences::Save());
    app.Platform().m_DiskIsFull = false;
    // Nothing is set again after the failed save, so the value must still count as unsaved for the
    // restart to write it.
    app.Restart();
    EXPECT_EQ(Preferences::Integer("count"), 1);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    TestEngine app;
    for (const std::string damage : {"{\"count\": 3", "[3]", ""}) {
        // The restart comes before the damage, so that the first read after it loads the damaged
        // file rather than values already in memory.
        app.Restart();
        ASSERT_TRUE(Files::WriteText(app.DataFolder() / "preferences.json", damage));
        EXPECT_EQ(Preferences::Integer("count", 9), 9);
        EXPECT_EQ(*Files::ReadText(app.DataFolder() / "preferences.json.damaged"), damage);
    }
    EXPECT_EQ(app.CountLogged("set aside"), 3);
}

}  // namespace
