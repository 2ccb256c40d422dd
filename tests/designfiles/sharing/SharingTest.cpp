/*
 * Runs the two ways of sharing, a screenshot and an OBJ export, in a whole DesignerApp whose
 * Platform() records the sheets and mails it is given and can be told to refuse. For screenshots,
 * StartScreenshotShare leaves a share under way, the test may then disturb it, and
 * ExpectShareToEnd checks that the view is usable again. The OBJ tests call the component
 * directly, and one reads the exported file back with Assimp.
 */
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gmock/gmock.h>

#include "designfiles/sharing/NativeSharingController.h"
#include "designfiles/sharing/NativeSharingTrophyAsOBJ.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/DesignerApp.h"
#include "support/OnScreen.h"

namespace {

using namespace testing;
using namespace Kiln;
using Tarvanic::Orivale::TrophyProject;
using Tarvanic::Orivale::IO::NativeSharingController;
using Tarvanic::Orivale::IO::NativeSharingTrophyAsOBJ;
namespace fs = std::filesystem;

// Returns while the share is still running, as the lock shows, so the caller can still fill the
// disk or pause the app.
void StartScreenshotShare(DesignerApp& app) {
    app.BuildBranchingDesign(3);
    app.Find<TarvanicStudios::Orivale::Behaviours::AppModeController>().SetUpForPhotoStudio();
    app.Skip(2);
    app.Press(OnScreen::CentreOf("share"));
    app.Release(OnScreen::CentreOf("share"));
    app.Step(5);
    EXPECT_TRUE(app.Settings().AppInteractionIsLocked);
}

void ExpectShareToEnd(DesignerApp& app) {
    EXPECT_TRUE(app.WaitUntil([&] { return !app.Find<NativeSharingController>().IsSharing(); }));
    app.Wait(1);
    EXPECT_FALSE(app.Settings().AppInteractionIsLocked);
    EXPECT_TRUE(OnScreen::Named("share"));
    EXPECT_FALSE(OnScreen::Named("Input Shield") || OnScreen::Named("Sharing Blocker"));
}

TEST(Sharing, ADesktopSavesTheScreenshot) {
    DesignerApp app;
    StartScreenshotShare(app);
    ExpectShareToEnd(app);
    const fs::path file = fs::directory_iterator{app.DataFolder() / "Screenshots"} -> path();
    EXPECT_THAT(file.filename().string(), MatchesRegex("ShareScreenshot_.*[0-9]{6}\\.png"));
    EXPECT_EQ(ImageCodec::Decode(*Files::Read(file))->width, 800);
}

TEST(Sharing, AFailedWriteRestoresTheView) {
    DesignerApp app;
    StartScreenshotShare(app);
    app.Platform().m_DiskIsFull = true;
    ExpectShareToEnd(app);
    // is_empty throws for a missing folder, so the folder has to be there, and a half-written
    // picture would fail the check.
    EXPECT_TRUE(fs::is_empty(app.DataFolder() / "Screenshots"));
}

TEST(Sharing, APhoneShowsTheSheetAndDoesNotSaveWhenThatPausesIt) {
    DesignerApp app{Device::Phone()};
    StartScreenshotShare(app);
    // The file name serves as the sign that pausing did not save the design as a new file.
    const std::string savedAs = app.Find<TrophyProject>().CurrentTrophyFileName();
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_EQ(app.Find<TrophyProject>().CurrentTrophyFileName(), savedAs);

    ExpectShareToEnd(app);
    ASSERT_THAT(app.Platform().m_Sheets, SizeIs(1));
    EXPECT_THAT(app.Platform().m_Sheets[0].text, StartsWith("My design for"));
    EXPECT_TRUE(ImageCodec::Decode(app.Platform().m_Sheets[0].attachment.bytes));
}

TEST(Sharing, ASheetThatNeverAnswersHoldsNoPictureAndTimesOut) {
    DesignerApp app{Device::Phone()};
    app.Platform().m_SheetAnswers = false;
    StartScreenshotShare(app);
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Platform().m_Sheets.empty(); }));
    EXPECT_TRUE(ImageCodec::Decode(app.Platform().m_Sheets[0].attachment.bytes));
    // The platform has the picture by now, so the controller must not keep a second copy while it
    // waits for an answer.
    EXPECT_EQ(app.Find<NativeSharingController>().HeldImageBytes(), 0);
    EXPECT_TRUE(app.Find<NativeSharingController>().IsSharing());

    app.Wait(7.5);
    EXPECT_EQ(app.CountLogged("SetupAutoCloseFunction: Sharing did not return!"), 1);
    ExpectShareToEnd(app);
}

TEST(Sharing, APhoneWithoutASheetSavesTheScreenshotInstead) {
    DesignerApp app{Device::Phone()};
    app.Platform().m_HasShareSheet = false;
    StartScreenshotShare(app);
    ASSERT_TRUE(
        app.WaitUntil([] { return OnScreen::Texts().find("Saved in your Screenshots folder") != std::string::npos; }));
    ExpectShareToEnd(app);
    const fs::path file = fs::directory_iterator{app.DataFolder() / "Screenshots"} -> path();
    EXPECT_TRUE(ImageCodec::Decode(*Files::Read(file)));
    EXPECT_THAT(app.Platform().m_Sheets, IsEmpty());
    EXPECT_EQ(app.Find<NativeSharingController>().HeldImageBytes(), 0);
}

TEST(Sharing, AnEmptyDesignOrAMissingMailProgramBlocksNothing) {
    DesignerApp app;
    auto& sharing = app.Find<NativeSharingTrophyAsOBJ>();
    sharing.ShareTrophyAsObjViaMail();
    sharing.ShareTrophyAsOBJNativeSharing();
    EXPECT_FALSE(sharing.ShareTrophyAsObjLocal());

    // With atoms present, the lack of a mail program is what stops this share, and it too must
    // leave no shield behind.
    app.BuildBranchingDesign(1);
    app.Platform().m_CanSendMail = false;
    sharing.ShareTrophyAsObjViaMail();
    app.Skip(2);
    EXPECT_THAT(app.Platform().m_Mails, IsEmpty());
    EXPECT_THAT(app.Platform().m_Sheets, IsEmpty());
    EXPECT_FALSE(OnScreen::Named("Input Shield"));
}

/// Positive when the faces of a closed mesh look outwards, in a right-handed space. Every corner's normal must agree.
float SignedVolume(const aiMesh& mesh) {
    float volume = 0;
    for (const aiFace& face : std::span{mesh.mFaces, mesh.mNumFaces}) {
        // Measures from the mesh's first vertex; for a closed mesh the sum does not depend on the
        // point chosen.
        const auto corner = [&](int i) { return mesh.mVertices[face.mIndices[i]] - mesh.mVertices[0]; };
        // In Assimp, * between vectors is the dot product and ^ the cross product; ^ binds more
        // weakly, hence the brackets. Corners one unit along x, y and z give 1/6, and the reverse
        // order gives -1/6.
        volume += corner(0) * (corner(1) ^ corner(2)) / 6;
        EXPECT_GT(((corner(1) - corner(0)) ^ (corner(2) - corner(0))) * mesh.mNormals[face.mIndices[0]], 0);
    }
    return volume;
}

TEST(Sharing, AnotherProgramReadsTheMeshWithOutwardFaces) {
    DesignerApp app;
    app.BuildBranchingDesign(32);
    app.Skip(2);
    auto& sharing = app.Find<NativeSharingTrophyAsOBJ>();
    sharing.ShareTrophyAsObjViaMail();
    ASSERT_TRUE(sharing.ShareTrophyAsObjLocal());
    const Attachment mailed = app.Platform().m_Mails.at(0).attachment;
    EXPECT_EQ(mailed.fileName, "OrivaleTrophy_" + app.Find<TrophyProject>().CurrentTrophyFileName() + ".obj");
    const fs::path file = app.DataFolder() / "ExportedOBJ" / mailed.fileName;
    EXPECT_EQ(*Files::Read(file), mailed.bytes);

    // The importer owns the scene, so it has to outlive each use of it. The 0 asks for no
    // post-processing, which leaves faces and normals as the file has them.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file, 0);
    ASSERT_TRUE(scene) << importer.GetErrorString();
    const auto atoms = app.Atoms();
    // The loop pairs meshes and atoms by index, so the counts must match and the export must keep
    // the atoms' order.
    ASSERT_EQ(scene->mNumMeshes, atoms.size());
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const aiMesh& read = *scene->mMeshes[i];
        const MeshRenderer& drawn = *atoms[i]->GetComponent<MeshRenderer>();
        EXPECT_EQ(read.mNumFaces * 3, drawn.SharedMesh()->Triangles().size());
        EXPECT_GT(SignedVolume(read), 0);
        // The export negates x and swaps each face's first two corners, so x is turned back here
        // and the first vertex read matches Triangles()[1], not [0].
        const Vector3 mirrored{-read.mVertices[0].x, read.mVertices[0].y, read.mVertices[0].z};
        const Vector3 first = drawn.SharedMesh()->Vertices()[drawn.SharedMesh()->Triangles()[1]];
        EXPECT_LT(glm::distance(mirrored, drawn.Transform().TransformPoint(first)), 1e-4);
    }
}

}  // namespace
