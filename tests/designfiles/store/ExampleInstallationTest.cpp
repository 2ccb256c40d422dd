/*
 * Starts the app and compares the example folders in its data folder with the shipped assets,
 * after a clean start, after changes to the files and with a full disk.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "support/TestApp.h"

namespace {

using namespace testing;
using namespace Kiln;
namespace fs = std::filesystem;

// A missing folder gives an empty set, because the error_code form of the iterator does not throw.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code missing;
    for (const auto& file : fs::directory_iterator{folder, missing}) names.insert(file.path().filename());
    return names;
}

void StartUp(TestApp& app) {
    app.Restart();
    app.Launch();
    ASSERT_TRUE(app.WaitUntil([] { return Scenes::Current() == "FreeMemory"; }));
}

TEST(ExampleInstallation, EachStartAddsWhatIsMissingAndRemovesDocumentsNoLongerShipped) {
    TestApp app;
    const fs::path examples = app.DataFolder() / "ExampleTrophies";
    std::set<std::string> shipped = NamesIn(Paths::Asset("ExampleTrophies/ExamplesGallery"));
    ASSERT_THAT(shipped, SizeIs(Ge(8)));
    StartUp(app);
    EXPECT_EQ(NamesIn(examples), shipped);
    EXPECT_THAT(NamesIn(app.DataFolder() / "Shortlist"), SizeIs(Ge(6)));

    fs::remove(examples / *shipped.begin());
    // On the next start an edited shipped file keeps its text, the unshipped .xml goes and the
    // unshipped .obz stays.
    for (const std::string& name : {*shipped.rbegin(), std::string{"retired.xml"}, std::string{"mine.obz"}}) {
        ASSERT_TRUE(Files::WriteText(examples / name, "kept"));
    }
    StartUp(app);
    EXPECT_EQ(*Files::ReadText(examples / *shipped.rbegin()), "kept");
    shipped.insert("mine.obz");
    EXPECT_EQ(NamesIn(examples), shipped);
}

TEST(ExampleInstallation, StartUpGoesOnWhenTheDiskIsFull) {
    TestApp app;
    app.Platform().m_DiskIsFull = true;
    StartUp(app);
    EXPECT_THAT(NamesIn(app.DataFolder() / "ExampleTrophies"), IsEmpty());
    // 14 is the 8 examples and 6 shortlist files required at the least in the test above, so one
    // failed write must not stop the rest.
    EXPECT_GE(app.CountLogged("No space left on device"), 14);
}

}  // namespace
