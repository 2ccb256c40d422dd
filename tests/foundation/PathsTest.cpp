/*
 * Checks how data paths are put together, how folders are listed by pattern and how paths are
 * classified. The listing test creates its own files below the TestApp's data folder, so its
 * results don't depend on what the machine holds. Bad input is answered in different ways, by an
 * error text, an exception, an empty list or an empty optional, and callers rely on which one they
 * get.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/paths/DirectoryUtils.h"
#include "foundation/paths/KilnDataPaths.h"
#include "foundation/paths/PathUtils.h"
#include "support/TestApp.h"

namespace {

using namespace TarvanicStudios::Core::IO;
using namespace TarvanicStudios::Core::KilnSupport;
using enum eDataPathProtocol;
using enum eDataPathTargets;
using testing::ElementsAre;

TEST(DataPaths, JoinProtocolRootAndSubFolder) {
    const TestApp app;
    // Backslashes in the custom root become forward slashes, and the sub-folder goes below it.
    EXPECT_EQ(KilnDataPaths::BuildPathDirectory(URI_FILE, CUSTOM_PATH, true, "videos", R"(C:\a\b)"),
              "file:///C:/a/b/videos/");
    EXPECT_EQ(KilnDataPaths::BuildPathDirectory(FILE_IO, PERSISTENT_DATA_PATH, false), app.DataFolder().string());
    // An error text comes back in place of a path and nothing is thrown, so a caller has to look
    // at the result.
    EXPECT_EQ(KilnDataPaths::BuildPathDirectory(FILE_IO, CUSTOM_PATH, true), "Error: CustomRootPath is empty");
    EXPECT_THROW(KilnDataPaths::GetProtocolString(eDataPathProtocol{9}), std::logic_error);

    // Both kinds of slash separate folders, and only the last extension is cut off.
    EXPECT_EQ(KilnDataPaths::ExtractFileNameFromPath(R"(a\b/cup.v2.obz)"), "cup.v2");
    // The dot belongs to the folder; the file name has no extension, which is refused.
    EXPECT_THROW(KilnDataPaths::ExtractFileNameFromPath("a.b/cup"), std::invalid_argument);
}

TEST(DirectoryUtils, ListsByPatternAndDepth) {
    const TestApp app;
    const std::string folder = app.DataFolder() / "list";
    ASSERT_TRUE(Kiln::Files::CreateFolder(folder + "/deep"));
    EXPECT_FALSE(DirectoryUtils::IsDirectoryHeirarchyEmptyOfFiles(folder));
    for (const char* name : {"/b.png", "/a.jpg", "/b.jpg", "/c.txt", "/deep/d.png"}) {
        ASSERT_TRUE(Kiln::Files::WriteText(folder + name, "x"));
    }
    // The result is sorted across both patterns and not grouped by them. Once folder and extension
    // are stripped, b.png and b.jpg look alike, and both stay in the list.
    EXPECT_THAT(DirectoryUtils::GetFileListFromTopDirectory(folder, "*.png|*.jpg", true, true),
                ElementsAre("a", "b", "b"));
    EXPECT_THAT(DirectoryUtils::GetFileListFromAllDirectories(folder, "*.png", true, false),
                ElementsAre(folder + "/b.png", folder + "/deep/d.png"));
    // A folder that doesn't exist gives an empty list, not an exception.
    EXPECT_THAT(DirectoryUtils::GetFileListFromTopDirectory(folder + "/none", "*.*", true, true), ElementsAre());
    EXPECT_EQ(PathUtils::GetPathType(folder + "/c.txt"), PathType::File);
    // A path to nothing is neither a file nor a folder, so there is no answer to give.
    EXPECT_EQ(PathUtils::IsPathToDirectory(folder + "/none"), std::nullopt);
}

TEST(DirectoryUtils, APathThatClimbsOutIsNotInTheProject) {
    const std::string data = Kiln::Paths::Program();
    EXPECT_TRUE(DirectoryUtils::IsValidPathInProject(data));
    // The text still begins with the project folder, so comparing prefixes wouldn't be enough to
    // refuse it.
    EXPECT_FALSE(DirectoryUtils::IsValidPathInProject(data + "/.."));
    EXPECT_FALSE(DirectoryUtils::IsValidPathInProject(""));
}

}  // namespace
