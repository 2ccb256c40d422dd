/*
 * Builds design files by hand or with the exporter, loads them and checks the result code, the
 * atoms and the order of the steps in between. Files go through the disk, documents carry the same
 * bytes as Base64 inside XML, and undo snapshots are handed straight to the importer. An import
 * can refuse at once through its return value or answer later through its callback; the fixture's
 * loader folds both into one result. The last two tests look at single bytes of the written file
 * and at previews that must be refused.
 */
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include <gmock/gmock.h>

#include "designfiles/format/TrophyBinaryExporter.h"
#include "designfiles/store/ExportTrophyToFile.h"
#include "designfiles/transfer/ImportJob.h"
#include "designfiles/transfer/TrophyDesignExport.h"
#include "designfiles/transfer/TrophyDesignImport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Texture.h"
#include "foundation/bytes/Base64.h"
#include "foundation/bytes/HasingFunctions.h"
#include "foundation/bytes/ImageFileFormat.h"
#include "foundation/text/XMLInfo.h"
#include "foundation/time/StopWatch.h"
#include "support/DesignerApp.h"
#include "support/HandMadeFile.h"
#include "support/Near.h"

namespace {

using namespace Tarvanic::Orivale::IO;
using enum eImportErrors;
using Kiln::Vector3;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
namespace HasingFunctions = TarvanicStudios::Collection::Mathematics::HasingFunctions;

// Puts the text in as it is, so tests can also pass Base64 that is empty or broken.
std::string AsDocument(std::string_view base64) {
    return "<root><design>" + std::string(base64) + "</design></root>";
}

// The fixture is the app itself, so the tests call its helpers directly and each starts with a
// fresh one.
class DesignFiles : public testing::Test, public DesignerApp {
protected:
    template <class Content>
    eImportErrors Load(const Content& content, const char* name = "design.obz") {
        const std::string path = DataFolder() / "folder.xml" / name;  // only the file's own name tells its format
        EXPECT_TRUE(ExportTrophyToFile::WriteFile(path, content));
        // Stays empty until the callback runs, which tells a missing answer from a bad one; the
        // former ends as NotImported.
        std::optional<eImportErrors> outcome;
        const eImportErrors started =
            Find<TrophyDesignImport>().LoadTrophyFromFile(path, [&](auto result) { outcome = result; });
        // A refused start is final, so its callback is not waited for.
        if (started != Success) return started;
        EXPECT_TRUE(WaitUntil([&] { return outcome.has_value(); }, 60));
        return outcome.value_or(NotImported);
    }
    eImportErrors LoadDocument(const Bytes& design) {
        return Load(AsDocument(TarvanicStudios::Core::Base64::Encode(design)), "design.xml");
    }
    static Bytes Snapshot() { return TrophyDesignExport::ExportForUndo(Design().CreationRoot()); }
};

TEST_F(DesignFiles, EveryReadableVersionLoads) {
    // The hand-made content is the same each time, and the expectations follow what a version can
    // hold. The offset is read from version 5 on and the rotation from 6, so a version 5 file
    // gives 2 and 0. Fields that an older version lacks come out as 0.
    for (const int version : {4, 5, 6, 10, 11, 12, 14, 15, 16, 17}) {
        SCOPED_TRACE(version);
        ASSERT_EQ(Load(HandMadeFile(version).Build()), Success);
        ASSERT_THAT(AtomPositions(), ElementsAre(Near({1, 0, 2}), Near({4, 0, 2})));
        EXPECT_EQ(Atoms()[0]->_atomTypeID, version < 15 ? Shape::HexahedronSolid : Shape::DodecahedronSolid);
        const AtomElement& child = *Atoms()[1];
        EXPECT_EQ(child._atomTypeID, version < 15 ? Shape::HexahedronFrame : Shape::TetrahedronFrame);
        EXPECT_THAT((std::array{int{child._atomUID}, child._parentFaceIndex, child._upIndex, child._offsetIndex,
                                child._rotationIndex}),
                    ElementsAre(5, 20, 1, version >= 5 ? 2 : 0, version >= 6 ? 3 : 0));
        EXPECT_EQ(Settings().CurrentMaterialIndex, version >= 16 ? 2 : 0);
        EXPECT_EQ(Settings().CurrentEnvironmentIndex, version >= 17 ? 2 : 0);
    }
    // The reversed byte order is reported in the log but does not stop the load.
    HandMadeFile reversed(17);
    reversed.bigEndian = true;
    EXPECT_EQ(Load(reversed.Build()), Success);
    EXPECT_EQ(CountLogged("endianCheck has failed"), 1);

    HandMadeFile withOtherRecord(6);
    // Put between the two atoms, so the reader has to step over an unknown record and still find
    // the second atom.
    withOtherRecord.atoms.insert(withOtherRecord.atoms.begin() + 1, {.marker = 9});
    EXPECT_EQ(Load(withOtherRecord.Build()), Success);
    EXPECT_EQ(Atoms().size(), 2u);
}

TEST_F(DesignFiles, ABadRecordEndsTheLoadAfterTheGoodOnes) {
    // The rows vary around {3, 6, 0}, each with one value or one vector changed, so each refusal
    // has a single cause.
    const HandMadeFile::Atom badRecords[] = {
        {0, 6, 0},
        {17, 6, 0},
        {3, 6, 77},
        {3, 6, 6},
        {3, 5, 0},
        {3, 6, 0, {NAN, 0, 0}},
        {3, 6, 0, {}, {1, 0.009f, 1}},
        {3, 6, 0, {}, {1, 1, NAN}},
    };
    for (const auto& record : badRecords) {
        HandMadeFile file(17);
        file.atoms.push_back(record);
        EXPECT_EQ(Load(file.Build()), InvalidFile);
        // The two good atoms stay in the design although the result is a failure; the load is not
        // rolled back.
        EXPECT_EQ(Atoms().size(), 2u);
    }
}

TEST_F(DesignFiles, AJobThatEndsBeforeItsAtomsAreAllInPlaceLetsTheShadingGo) {
    {
        // The inner scope destroys the job after one of its two atoms. Nothing else ends the load,
        // so letting the shading go has to follow from the destruction.
        ImportJob job(HandMadeFile(17).Build(), Design(), true);
        ASSERT_EQ(job.Open("design.obz"), Success);
        job.ReadHead();
        job.ReadAtoms(1);
        ASSERT_TRUE(job.HasMore());
        Skip();
        EXPECT_TRUE(Design().IsShadingContacts()) << "held while the load goes on";
    }
    EXPECT_TRUE(WaitUntil([] { return !Design().IsShadingContacts(); }, 10));
}

TEST_F(DesignFiles, EachKindOfDamageHasItsResult) {
    Bytes flipped = HandMadeFile(17).Build(), truncated = HandMadeFile(10).Build();
    flipped[100] ^= 1;
    truncated.pop_back();
    EXPECT_EQ(Load(flipped), CheckSumFail);
    EXPECT_EQ(Load(truncated), InvalidFile);
    // A length of 31 bytes is refused for its size; 32 are enough to be looked at and fail on the
    // format.
    EXPECT_EQ(Load(Bytes(31)), DataTooShort);
    EXPECT_EQ(Load(Bytes(32)), IncorrectFileFormat);
    // The same damaged bytes under another extension fail on the format, so the name is judged
    // before the checksum.
    EXPECT_EQ(Load(flipped, "design.png"), IncorrectFileFormat);
    for (const int version : {7, 13, 18}) EXPECT_EQ(Load(HandMadeFile(version).Build()), IncorrectFileFormatVersion);
    EXPECT_EQ(Load(AsDocument(""), "a.xml"), Base64Empty);
    // Six characters are not a multiple of four. The next text has four and passes that test, but
    // is not valid Base64.
    EXPECT_EQ(Load(AsDocument("AAAAAA"), "a.xml"), Base64ModulusFail);
    EXPECT_EQ(Load(AsDocument("A=A*"), "a.xml"), InvalidFile);

    Settings().CapMaxNumberOfPrimitives = 1;
    EXPECT_EQ(Load(HandMadeFile(17).Build()), TooManyAtoms);
    // The limit that refused this design as a file does not apply to it as a document.
    EXPECT_EQ(LoadDocument(HandMadeFile(17).Build()), Success);
}

TEST_F(DesignFiles, ARefusedLoadLeavesTheRunningOneItsCallback) {
    BuildBranchingDesign(100);
    const Bytes snapshot = Snapshot();
    std::vector<int> answered;
    auto& importer = Find<TrophyDesignImport>();
    EXPECT_EQ(importer.LoadTrophyFromUndo(snapshot, [&](auto) { answered.push_back(1); }), Success);
    EXPECT_EQ(importer.LoadTrophyFromUndo(snapshot, [&](auto) { answered.push_back(2); }), FileLoadingDisabled);
    // The first load has placed 88 of its 100 atoms within the call, and the refused one has
    // neither cleared nor added to them.
    EXPECT_EQ(Atoms().size(), 88u);
    // Finishes the rest at once; the frames after it give both callbacks time to run, and only the
    // first may.
    importer.FinishImportNow();
    Skip(3);
    EXPECT_THAT(answered, ElementsAre(1));
    EXPECT_EQ(Atoms().size(), 100u);
}

TEST_F(DesignFiles, AnImportTakesItsLastCheckpointAfterItsCallbackUnlessThatBeganTheNext) {
    namespace StopWatchTimer = TarvanicStudios::Features::Profiling::StopWatchTimer;
    BuildChain(3);
    const Bytes snapshot = Snapshot();
    auto& importer = Find<TrophyDesignImport>();
    std::vector<std::string> seen;  // the checkpoints as each callback found them
    const auto note = [&](auto) { seen.push_back(StopWatchTimer::GetTimingLog()); };
    ASSERT_EQ(importer.LoadTrophyFromUndo(snapshot,
                                          [&](auto result) {
                                              // The log is noted before the next import starts, as
                                              // that one begins its own timing.
                                              note(result);
                                              EXPECT_EQ(importer.LoadTrophyFromUndo(snapshot, note), Success);
                                          }),
              Success);
    ASSERT_TRUE(WaitUntil([&] { return seen.size() == 2; }));
    Skip(2);
    for (const std::string& log : seen) {
        EXPECT_THAT(log, testing::HasSubstr("ReadAtoms"));
        // Neither callback may see the last checkpoint, since it is taken only after the callback
        // returns.
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("Completed")));
    }
    const std::string log = StopWatchTimer::GetTimingLog();
    EXPECT_GT(log.find("Completed"), log.find("ReadAtoms"));
    // A text that is not found gives npos, which is greater than any position and would pass the
    // comparison above, so its presence is checked separately.
    EXPECT_NE(log.find("Completed"), std::string::npos);
    EXPECT_EQ(CountLogged("already recorded"), 0);
}

TEST_F(DesignFiles, ASavedDesignComesBackInEveryPoseWithItsPreview) {
    BuildBranchingDesign(300);
    std::vector<Vector3> corners;
    // A point off all three axes at different distances moves with a wrong rotation as well as a
    // wrong position; the atom's origin would show only the latter.
    const auto corner = [](const AtomElement* atom) { return atom->Transform().TransformPoint({1, 2, 3}); };
    for (const AtomElement* atom : Atoms()) corners.push_back(corner(atom));
    Bytes file;
    ASSERT_TRUE(Find<TrophyDesignExport>().ExportCreationToBytes(file, Design().CreationRoot(), false, false));

    ASSERT_EQ(Load(file), Success);
    const auto atoms = Atoms();
    ASSERT_EQ(atoms.size(), corners.size());
    for (std::size_t i = 0; i < atoms.size(); ++i) ASSERT_THAT(corner(atoms[i]), Near(corners[i]));

    std::string name;
    std::shared_ptr<Kiln::Texture> preview;
    ASSERT_EQ(TrophyDesignImport::ImportTrophyPreviewOBZ("design", file, name, preview), Success);
    EXPECT_EQ(preview->Width(), 512);
}

TEST_F(DesignFiles, TheDeepestChainLoadsFromADocument) {
    // 65535 is the largest value that 16 bits hold.
    BuildChain(65535);
    // At 256 atoms a frame the chain takes about 256 frames, so the load still has to end within
    // the wait for its callback.
    Settings().ImportPerFrameNumOfAtoms = 256;
    EXPECT_EQ(LoadDocument(Snapshot()), Success);
    EXPECT_EQ(Design().GetNumberOfAtoms(), 65535);
}

TEST_F(DesignFiles, AReplayAddsItsShareOfAtomsEachFrameAndSavesTheFrames) {
    BuildBranchingDesign(6);
    const Bytes design = Snapshot();
    Settings().WatchConstruction = Settings().WatchUseFixedFrameCount = Settings().ExportWatchConstruction = true;
    // Six atoms over three frames make a share of two. The first share is in place when the load
    // call returns, and two more follow.
    Settings().WatchFixedFrameCount = 3;
    Settings().WatchPerFrameEndDelay = Settings().WatchPerFrameSecondsDelay = 0;
    const std::string path = DataFolder() / "design.obz";
    ASSERT_TRUE(ExportTrophyToFile::WriteFile(path, design));
    ASSERT_EQ(Find<TrophyDesignImport>().LoadTrophyFromFile(path, {}), Success);
    EXPECT_EQ(Atoms().size(), 2u);
    Step(5);
    EXPECT_EQ(Atoms().size(), 6u);
    EXPECT_EQ(CountLogged("Watch Construction Complete: Frames: 4"), 1);
    const auto folder = std::filesystem::directory_iterator(DataFolder() / "ExportedVideoFrames")->path();
    EXPECT_TRUE(exists(folder / "Frame_000003.png"));
}

TEST_F(DesignFiles, AReplayCompletesItsAtomsBeforeItsEndAndRestoresTheTimingBeforeItLogs) {
    BuildBranchingDesign(40);
    const Bytes design = Snapshot();
    Settings().WatchConstruction = Settings().WatchUseFixedFrameCount = true;
    Settings().WatchFixedFrameCount = 1;
    Settings().WatchPerFrameSecondsDelay = 0;
    Settings().WatchPerFrameEndDelay = 1;
    // Shared with the subscriber, which stays subscribed after the test's body has ended; a
    // reference to a local would dangle by then.
    const auto timingWhenLogged = std::make_shared<std::optional<std::pair<int, float>>>();
    Kiln::Log::Received().Subscribe([timingWhenLogged](const Kiln::LogEntry& entry) {
        if (entry.message.starts_with("Watch Construction Complete"))
            *timingWhenLogged = {Kiln::Time::CaptureRate(), Settings().CameraZoomLerpSpeed};
    });
    const std::string path = DataFolder() / "design.obz";
    ASSERT_TRUE(ExportTrophyToFile::WriteFile(path, design));
    ASSERT_EQ(Find<TrophyDesignImport>().LoadTrophyFromFile(path, {}), Success);
    Step(2);
    // All atoms are in place, but the delay at the end still runs, so the replay's capture rate
    // must still hold.
    EXPECT_EQ(Kiln::Time::CaptureRate(), Settings().WatchFixedFramerate);  // still orbiting the finished design
    EXPECT_THAT(Design().GetCombinerInfo(), testing::StartsWith("CombinerMk2: PrimitiveCache: 0  Vertices: 0\n"));
    Step(40);
    // When the message is logged, the capture rate must be back at 0 and the zoom speed at 4;
    // restoring them afterwards would leave the replay's values here.
    EXPECT_EQ(*timingWhenLogged, std::pair(0, 4.F));
}

TEST_F(DesignFiles, ASubmissionIsSavedBeforeItIsEncodedAndItsPicturesAreTimedWithIt) {
    namespace StopWatchTimer = TarvanicStudios::Features::Profiling::StopWatchTimer;
    BuildChain(3);
    auto& exporter = Find<TrophyDesignExport>();
    std::string base64;
    ASSERT_TRUE(exporter.ExportAsSubmission("entry_0", Design().CreationRoot(), false, false, base64));
    for (int picture = 0; picture < 2; ++picture) {
        EXPECT_FALSE(exporter.CreateSubmissionImage(64, TarvanicStudios::Core::ImageFileFormat::JPG, 80).empty());
    }
    EXPECT_FALSE(base64.empty());
    const std::string log = StopWatchTimer::GetTimingLog();
    // Positions in the log stand for the order of the steps, so a smaller position means an
    // earlier checkpoint.
    const auto at = [&](std::string_view title) { return log.find(title); };
    EXPECT_LT(at("ExportCreation Start"), at("SavedToFile"));
    EXPECT_LT(at("SavedToFile"), at("Convert Base64"));
    EXPECT_LT(at("Convert Base64"), at("PreviewImage_64_JPG_80"));
    EXPECT_NE(at("PreviewImage_64_JPG_80"), std::string::npos);
    // Searches again from just past the first find. Two equal pictures were made, yet only one
    // checkpoint may carry their title.
    EXPECT_EQ(log.find("PreviewImage", at("PreviewImage") + 1), std::string::npos);
}

TEST(DesignHeader, IsWrittenByteForByte) {
    // The device is fixed to one kind, so the written header does not depend on the machine that
    // runs the test.
    Kiln::Device android = Kiln::Device::Tablet();
    android.kind = Kiln::PlatformKind::AndroidPlayer;
    DesignerApp app(android);
    app.BuildChain(1);
    Bytes file;
    TarvanicStudios::Features::Profiling::StopWatchTimer::Reset();
    // The thumbnail has a fixed length, which keeps the file's size constant: 10000 bytes of it
    // and 139 of all the rest.
    ASSERT_TRUE(TrophyBinaryExporter().ExportCreation(app.Design().CreationRoot(), file, Bytes(10000)));
    EXPECT_EQ(file.size(), 10139u);
    // Compares the 29 bytes from offset 15 as hex text. A change to the layout of this stretch
    // shows here even if the importer could still read it.
    EXPECT_EQ(HasingFunctions::ConvertByteHashToStringHash(std::span(file).subspan(15, 29)),
              "11010BCDCCCC3D01002000000010270000020000002D0000008B270000");
}

TEST(DesignPreviews, AThumbnailThatCannotBeShownIsMissing) {
    TestApp app;
    // Builds a file around the given thumbnail and returns only the result of reading its preview.
    const auto preview = [](int version, Bytes thumbnail) {
        HandMadeFile file(version);
        file.thumbnail = std::move(thumbnail);
        std::string name;
        std::shared_ptr<Kiln::Texture> texture;
        return TrophyDesignImport::ImportTrophyPreviewOBZ("design", file.Build(), name, texture);
    };
    EXPECT_EQ(preview(4, Bytes(12288)), Success);
    EXPECT_EQ(preview(10, {}), MissingThumbnail);
    EXPECT_EQ(preview(17, Bytes(12287)), MissingThumbnail);
    EXPECT_EQ(preview(17, {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3}), MissingThumbnail);
    // A real JPEG this time, but 5000 pixels wide; being decodable is not enough for a preview.
    EXPECT_EQ(preview(17, Kiln::ImageCodec::EncodeJpeg(Kiln::Bitmap(5000, 8))), MissingThumbnail);
}

}  // namespace
