/*
 * Drives the designer through saves, restarts, imports and undo to check that work survives
 * mishaps. The fixture's constructor builds the design before a test body runs, so a final count
 * of five shapes stands for an intact design. Imports and undo load over later frames, so those
 * tests call WaitForDesign before they count.
 */
#include <gmock/gmock.h>

#include "designfiles/store/ExportTrophyToFile.h"
#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "engine/platform/Files.h"
#include "foundation/text/Utf16.h"
#include "support/DesignerApp.h"

namespace {

using namespace testing;
using Tarvanic::Orivale::TrophyProject;
using Bytes = std::vector<std::uint8_t>;
namespace Files = Kiln::Files;
namespace Store = Tarvanic::Orivale::IO::ExportTrophyToFile;

/// The less obvious ways in which work could be lost. Each test starts on an unsaved design of five shapes.
class DesignSafety : public Test {
protected:
    DesignSafety() {
        DesignerApp::Settings().ThumbnailSize = 64;
        DesignerApp::BuildBranchingDesign(5);
    }

    static TrophyProject& Project() { return DesignerApp::Find<TrophyProject>(); }
    static bool Save() { return Project().SaveCompleteTrophy("test", false, false, true); }
    static std::string PathOf(const std::string& name) { return Store::ConstructFilePathMyTrophies() + name + ".obz"; }
    static int Shapes() { return DesignerApp::Design().GetNumberOfAtoms(); }

    DesignerApp m_App{Kiln::Device::Desktop(), {480, 300}};
};

TEST_F(DesignSafety, ADesignIsSavedAtTheQuitEvenWhenItsPictureFails) {
    m_App.m_ExpectsExceptions = true;
    DesignerApp::Settings().ThumbnailSize = 2'000'000'000;  // more than any vector holds
    // The restart is the quit that has to save: the picture fails, yet the shapes must be found
    // again when the designer opens.
    m_App.Restart();
    m_App.OpenDesigner();
    EXPECT_EQ(Shapes(), 5);
}

TEST_F(DesignSafety, TheOlderOfTwoFilesLeftByACrashNeverReplacesTheNewer) {
    ASSERT_TRUE(Save());
    // The first save took index 1, so this file sits on the name that the second save would take
    // next.
    const std::string newer = PathOf(Project().PureTrophyFileName() + "_2");
    ASSERT_TRUE(Files::WriteText(newer, "later work"));

    ASSERT_TRUE(Save());
    EXPECT_EQ(*Files::ReadText(newer), "later work");
    EXPECT_TRUE(Files::IsFile(PathOf(Project().CurrentTrophyFileName())));
}

TEST_F(DesignSafety, TheDesignToReopenFollowsEachSaveAfterAPause) {
    m_App.SetPaused(true);
    m_App.SetPaused(false);
    ASSERT_TRUE(Save());
    // A save moves to a new name and removes the old file, so a setting that still named the file
    // from the pause would point at nothing.
    EXPECT_TRUE(Files::IsFile(PathOf(DesignerApp::Settings().LastTrophyProjectFileName)));
}

TEST_F(DesignSafety, AnUndoIsNotHeldToALoweredCap) {
    DesignerApp::Attach(*DesignerApp::Atoms().back(), 1);
    // Six shapes stand at this point and the undo restores five, well over the cap of two.
    DesignerApp::Settings().CapMaxNumberOfPrimitives = 2;
    DesignerApp::Find<UndoSystem>().ExecuteUndo();
    m_App.WaitForDesign();
    EXPECT_EQ(Shapes(), 5);
}

TEST_F(DesignSafety, PickingAFileThatIsNoDesignLeavesTheOpenOneAlone) {
    const std::string notes = m_App.DataFolder() / "notes.txt";
    ASSERT_TRUE(Files::WriteText(notes, "a cup with wings"));
    Project().ImportTrophyFile(notes);
    m_App.WaitForDesign();
    EXPECT_EQ(m_App.CountLogged("Unknown File Format"), 1);
    EXPECT_EQ(Shapes(), 5);
}

TEST_F(DesignSafety, ADocumentOpensAfterAnEditorHasChangedItsEncoding) {
    ASSERT_TRUE(Project().SaveCompleteTrophy("test", true, true, true));
    const std::string path = Store::ConstructFilePathExampleTrophies() + Project().PureTrophyFileName() + "_v16.xml";
    const std::string document = *Files::ReadText(path);

    const std::string marked = "\xEF\xBB\xBF" + document;
    const Bytes littleEndian = TarvanicStudios::Core::Utf16::EncodeFile(document);
    Bytes bigEndian(littleEndian.size());
    // i ^ 1 swaps the two bytes of each UTF-16 unit: 0 with 1, 2 with 3. The size is even, so the
    // index stays in range.
    for (std::size_t i = 0; i < bigEndian.size(); ++i) bigEndian[i] = littleEndian[i ^ 1];

    for (const Bytes& file : {Bytes(marked.begin(), marked.end()), littleEndian, bigEndian}) {
        ASSERT_TRUE(Files::Write(path, file));
        // With a new project begun first, the five shapes can come only from the file.
        Project().CreateNewTrophyProject();
        Project().ImportTrophyFile(path);
        m_App.WaitForDesign();
        EXPECT_EQ(Shapes(), 5);
    }
}

}  // namespace
