/*
 * Checks how a design travels between the open project and its files: rotating save names,
 * loading, refusals, read-only examples and the automatic save. Load points the last-project
 * settings at a file and opens the designer, which reads it; DesignFile yields valid bytes that
 * tests write back under other names or damage first. Outcomes are read from the folder, the texts
 * on screen, the atoms and the dirty flag.
 */
#include <gmock/gmock.h>

#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Ray.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "foundation/bytes/HasingFunctions.h"
#include "support/DesignerApp.h"
#include "support/OnScreen.h"

namespace {

using namespace testing;
using namespace Kiln;
using namespace OnScreen;
using Tarvanic::Orivale::TrophyProject;
using TarvanicStudios::Orivale::Behaviours::AppModeController;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

class Project : public Test {
protected:
    static TrophyProject& Open() { return DesignerApp::Find<TrophyProject>(); }
    static bool Save() { return Open().SaveCompleteTrophy("test", false, false, true); }

    std::vector<std::string> SavedNames() const {
        std::vector<std::string> names;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception. The names come in no fixed order, so several must be compared without regard
        // to it.
        std::error_code missing;
        for (const auto& file : fs::directory_iterator{m_Folder, missing}) names.push_back(file.path().filename());
        return names;
    }

    /// The file of a new design, which is not left in the folder.
    Bytes DesignFile(int shapes) {
        m_App.BuildBranchingDesign(shapes);
        EXPECT_TRUE(Save());
        // Entry 0 is the saved design only while the folder holds no other file, so call this
        // before writing any.
        const fs::path file = m_Folder / SavedNames().at(0);
        const Bytes bytes = *Files::Read(file);
        fs::remove(file);
        return bytes;
    }

    /// Opens the designer on a file, as the gallery does.
    void Load(const fs::path& relative) {
        // MyTrophies/B_3.obz is split into the directory MyTrophies, the name B_3 and the type
        // .obz, dot included.
        m_App.Settings().LastTrophyProjectDirectory = relative.parent_path();
        m_App.Settings().LastTrophyProjectFileName = relative.stem();
        m_App.Settings().LastTrophyProjectFileType = relative.extension();
        m_App.OpenDesigner();
        m_App.Wait(1);
    }

    void Tap(const std::string& name) {
        m_App.Tap(CentreOf(name));
        m_App.Wait(0.7);
    }

    DesignerApp m_App;
    // Initialised from m_App, so it must stay declared after it.
    fs::path m_Folder = m_App.DataFolder() / "MyTrophies";
};

TEST_F(Project, SavesRotateThroughFiveNamesAndAnEmptyDesignIsNeverSaved) {
    EXPECT_FALSE(Save());
    EXPECT_THAT(SavedNames(), IsEmpty());

    m_App.BuildBranchingDesign(3);
    // The index counts modulo five: after 4 comes 0, then 1. One name in the folder each time
    // shows that a save also removes the file before it.
    for (const int index : {1, 2, 3, 4, 0, 1}) {
        ASSERT_TRUE(Save());
        EXPECT_THAT(SavedNames(), ElementsAre(fmt::format("{}_{}.obz", Open().PureTrophyFileName(), index)));
    }
    // Nothing was edited during the loop, yet its saves went through because their last argument
    // is true. With false, an unchanged design is not written.
    EXPECT_FALSE(Open().SaveCompleteTrophy("unchanged", false, false, false));
}

TEST_F(Project, OnlyAnUnderscoreAndOneDigitIsAnIndex) {
    const Bytes design = DesignFile(3);
    // B_3 carries index 3, so its save becomes B_4 and replaces it. The digits of cup2024 and 7
    // follow no underscore and belong to the name, so the save adds _1 and the opened file stays
    // beside it.
    for (const auto& [name, after] : std::map<std::string, std::vector<std::string>>{
             {"B_3", {"B_4.obz"}}, {"cup2024", {"cup2024.obz", "cup2024_1.obz"}}, {"7", {"7.obz", "7_1.obz"}}}) {
        fs::remove_all(m_Folder);
        fs::create_directory(m_Folder);
        ASSERT_TRUE(Files::Write(m_Folder / (name + ".obz"), design));
        Load("MyTrophies/" + name + ".obz");
        ASSERT_TRUE(Save());
        EXPECT_THAT(SavedNames(), UnorderedElementsAreArray(after));
    }
}

TEST_F(Project, TheDesignIsBackAfterAQuitAndAPauseSavesIt) {
    m_App.BuildBranchingDesign(12);
    m_App.Restart();
    m_App.Launch();
    ASSERT_TRUE(m_App.WaitUntil([] { return Scenes::Current() == "Designer"; }));
    m_App.WaitForDesign();
    EXPECT_THAT(m_App.Atoms(), SizeIs(12));

    // The quit took index 1, so the pause has to write index 2 although nothing was edited since,
    // and the setting has to follow.
    m_App.SetPaused(true);
    EXPECT_THAT(SavedNames(), ElementsAre(m_App.Settings().LastTrophyProjectFileName + ".obz"));
    EXPECT_THAT(SavedNames(), ElementsAre(EndsWith("_2.obz")));
    m_App.SetPaused(false);
    EXPECT_FALSE(m_App.Settings().AppInteractionIsLocked);
}

TEST_F(Project, AFullDiskLosesNothingAndKeepsTheUserInTheDesign) {
    m_App.BuildBranchingDesign(3);
    ASSERT_TRUE(Save());
    const std::string saved = Open().CurrentTrophyFileName();
    const Bytes before = *Files::Read(m_Folder / (saved + ".obz"));
    m_App.BuildBranchingDesign(5);
    m_App.Platform().m_DiskIsFull = true;

    EXPECT_FALSE(Save());
    // Both ways out save first. When that fails they say why, stay in the design and give the
    // interaction lock back.
    for (const char* leave : {"gallery", "new"}) {
        Tap(leave);
        EXPECT_THAT(Texts(), AllOf(HasSubstr("Unable to save design"), HasSubstr("No space left on device")));
        EXPECT_FALSE(m_App.Settings().AppInteractionIsLocked);
        Tap("ok");
    }
    EXPECT_THAT(m_App.Atoms(), SizeIs(5));
    EXPECT_TRUE(TrophyProject::IsTrophyDirty());
    EXPECT_EQ(Open().CurrentTrophyFileName(), saved);
    EXPECT_THAT(SavedNames(), ElementsAre(saved + ".obz"));
    EXPECT_EQ(*Files::Read(m_Folder / (saved + ".obz")), before);

    m_App.Platform().m_DiskIsFull = false;
    Tap("gallery");
    EXPECT_THAT(Scenes::Current(), StartsWith("Gallery"));
    // Three saves failed before this one, yet it takes index 2: a failed save uses up no name.
    EXPECT_THAT(SavedNames(), ElementsAre(EndsWith("_2.obz")));
}

TEST_F(Project, ABadFileShowsItsDialogStaysUntouchedAndLeavesANewDesign) {
    const Bytes good = DesignFile(3);
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes.at(at) = value;
        return bytes;
    };
    // The last 16 bytes hold an MD5 of the file taken with those bytes at zero, so they are
    // cleared before hashing. Resealing lets an altered file pass the checksum and reach a later
    // check.
    const auto resealed = [](Bytes bytes) {
        std::fill(bytes.end() - 16, bytes.end(), 0);
        std::ranges::copy(TarvanicStudios::Collection::Mathematics::HasingFunctions::ConstructByteHash_MD5(bytes),
                          bytes.end() - 16);
        return bytes;
    };
    const auto document = [](const std::string& design) {
        const std::string text = "<root><design>" + design + "</design></root>";
        return Bytes{text.begin(), text.end()};
    };
    // The byte 20 from the end lies just before the 16 of the checksum, so the checksum fails.
    // foreign.obz is not resealed and still reports its format, so that is tested before the
    // checksum. Five characters are no multiple of four, as Base64 needs; 400 are, so garbled.xml
    // passes that check and fails later.
    const std::vector<std::tuple<std::string, Bytes, std::string>> cases{
        {"short.obz", {1, 2, 3}, "DataTooShort"},
        {"flipped.obz", changed(good.size() - 20, 0x55), "checksum validation failed"},
        {"foreign.obz", changed(0, 'x'), "IncorrectFileFormat"},
        {"future.obz", resealed(changed(15, 99)), "IncorrectFileFormatVersion"},
        {"empty.xml", document(""), "Base64Empty"},
        {"ragged.xml", document("abcde"), "Base64ModulusFail"},
        {"garbled.xml", document(std::string(400, '!')), "InvalidFile"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Files::Write(m_Folder / name, bytes));
        Load("MyTrophies/" + name);
        EXPECT_THAT(Texts(), AllOf(HasSubstr("Unable to open design"), HasSubstr(reason)));
        Tap("ok");
        // One tap gives one atom, so the design behind the dialog is new and can be edited. Its
        // save has to choose another file, as the bad one must keep its bytes.
        m_App.TapWorld({0, 0, 0});
        EXPECT_THAT(m_App.Atoms(), SizeIs(1));
        EXPECT_TRUE(Save());
        EXPECT_EQ(*Files::Read(m_Folder / name), bytes);
    }
    Load("MyTrophies/gone.obz");
    EXPECT_THAT(Texts(), HasSubstr("FilePathDoesNotExist"));
}

TEST_F(Project, ADesignOverTheCapIsRefused) {
    const fs::path file = m_App.DataFolder() / "large.obz";
    ASSERT_TRUE(Files::Write(file, DesignFile(20)));
    // Lowered after the file is made, to one below its 20 shapes. Unlike a file of unknown format,
    // a design over the cap leaves an empty one behind.
    m_App.Settings().CapMaxNumberOfPrimitives = 19;
    Open().ImportTrophyFile(file);
    m_App.WaitForDesign();
    EXPECT_THAT(Texts(), HasSubstr("Exceeds the maximum number of shapes"));
    EXPECT_THAT(m_App.Atoms(), IsEmpty());
}

TEST_F(Project, AnExampleOpensReadOnly) {
    m_App.BuildBranchingDesign(4);
    ASSERT_TRUE(Open().SaveTrophy("test", true));
    // Takes the first entry, so the folder must hold no other example.
    const fs::path example = fs::directory_iterator{m_App.DataFolder() / "ExampleTrophies"} -> path();
    Load(example.lexically_relative(m_App.DataFolder()));
    EXPECT_THAT(Texts(), HasSubstr("Example design - Can you do better?"));
    Tap("ok");

    m_App.TapWorld(m_App.AtomPositions().at(0));
    EXPECT_THAT(m_App.Atoms(), SizeIs(4));
    EXPECT_FALSE(Save());
    Tap("photo studio");
    EXPECT_FALSE(Named("share")->GetComponent<Button>()->IsInteractable());
    EXPECT_THAT(SavedNames(), IsEmpty());
}

/// A save photographs the design from four sides with the one camera and its occlusion off, and gives both back: the
/// picture shown stays as it was, to the pixel, but for the mark. A design opened from a file comes to rest by easing,
/// which a new design's camera, set at once, does not.
TEST_F(Project, AnAutoSaveLeavesThePictureOfAStillDesignAsItWas) {
    ASSERT_TRUE(Files::Write(m_Folder / "Forty_1.obz", DesignFile(40)));
    Load("MyTrophies/Forty_1.obz");
    const Camera& camera = *Camera::Main();
    const Ray beside =
        camera.ScreenPointToRay(Vector2(camera.PixelWidth(), camera.PixelHeight()) * Vector2{0.8F, 0.4F});
    // Follows the ray to the ground, where y is 0: from height 10 with a direction of -0.5 in y,
    // that is -10 / -0.5 = 20 units along. The added shape also makes the opened design dirty.
    m_App.Use(DesignerApp::Tool::Platonic, beside.PointAt(-beside.origin.y / beside.direction.y));
    ASSERT_THAT(m_App.Atoms(), SizeIs(41));

    const Rect mark = RectTransform::Of(*Named("Save Indicator")).ScreenRect();
    const auto changed = [&](const Bitmap& a, const Bitmap& b) {
        int pixels = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                // Tests pixel centres against the mark and compares three of the four bytes,
                // leaving out the last.
                pixels += !mark.Contains(Vector2(x, y) + 0.5F) && !std::equal(a.At(x, y), a.At(x, y) + 3, b.At(x, y));
            }
        }
        return pixels;
    };
    const Bitmap resting = m_App.Screenshot();
    m_App.Wait(2);
    const Bitmap before = m_App.Screenshot();
    // Without this check, motion left from the easing would be taken for a change made by the
    // save.
    ASSERT_EQ(changed(resting, before), 0) << "the picture rests";
    ASSERT_TRUE(TrophyProject::IsTrophyDirty());
    ASSERT_TRUE(m_App.WaitUntil([] { return !TrophyProject::IsTrophyDirty(); }, 40));
    EXPECT_THAT(SavedNames(), ElementsAre("Forty_2.obz"));
    EXPECT_EQ(changed(before, m_App.Screenshot()), 0);
}

TEST_F(Project, TheAutoSaveRunsOnlyInAnUnlockedDesigner) {
    auto& modes = m_App.Find<AppModeController>();
    // Marks the design dirty and waits just past the period. A clean flag afterwards means that an
    // automatic save ran.
    const auto autoSaves = [&] {
        TrophyProject::SetTrophyIsDirtyState("test", true);
        m_App.Wait(modes.m_AutoSavePeriod + 1);
        return !TrophyProject::IsTrophyDirty();
    };
    m_App.BuildBranchingDesign(2);
    EXPECT_TRUE(autoSaves());

    m_App.Settings().AppInteractionIsLocked = true;
    EXPECT_FALSE(autoSaves());
    m_App.Settings().AppInteractionIsLocked = false;

    modes.SetUpForScreenshot(false);
    EXPECT_FALSE(autoSaves());
    modes.SetUpForRealtime();

    Tap("photo studio");
    // The attempt before the tap left the design dirty, so it is the tap that cleared the flag.
    EXPECT_FALSE(TrophyProject::IsTrophyDirty()) << "entering the studio saves";
    EXPECT_FALSE(autoSaves());
    m_App.TapWorld({2, 0, 2});
    EXPECT_THAT(m_App.Atoms(), SizeIs(2));
}

}  // namespace
