/*
 * Works the designer's tools and checks the resulting atoms, the dialogs and what the renderers
 * draw. Most edits are taps made through Use; where a tap will not do, a test fills in
 * SelectedPrimitiveManager and calls the tools directly. Chain tools first ask a question, which
 * Answer settles. Meanwhile a combiner merges atoms into containers, and the drawing tests compare
 * what is drawn with the atoms themselves.
 */
#include <functional>
#include <random>
#include <tuple>

#include <gmock/gmock.h>

#include "editor/DesignerTags.h"
#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/tools/EnumEventAssets.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/core/Redraw.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/pipeline/RenderLists.h"
#include "presentation/quality/ResolutionScalar.h"
#include "presentation/stage/CameraPostRender.h"
#include "support/DesignerApp.h"
#include "support/Near.h"
#include "ui/designer/ToolPanelChainOptions.h"
#include "ui/popups/GenericDialogPopup.h"

namespace {

using namespace Tarvanic::Orivale;
using Kiln::Vector3;
using Orivale3D::DesignStudio::IFX::CameraPostRender;
using testing::ElementsAre;
using testing::StartsWith;

// First triangle of the hexahedron's face opposite its base. Attaching there again and again makes
// a straight chain.
constexpr int kCubeTop = 20;

class DesignerTools : public testing::Test, public DesignerApp {
protected:
    /// The camera draws into its own, smaller target, so that every frame check sees that path too.
    explicit DesignerTools(Kiln::Vector2Int size = {800, 500}) : DesignerApp(Kiln::Device::Desktop(), size) {
        SetPixelSize(1.65F);
    }
    void SetPixelSize(float size) {
        Settings().CustomDisplayScale = size;
        // The controller is told once the setting has changed, and the wait lets frames run at the
        // new size.
        Find<Orivale3D::DesignStudio::IFX::ResolutionScalarController>().UpdateCustomDisplayScale();
        Wait(0.1);
    }
    /// Three cubes on one another at the origin, with the camera resting on the middle one.
    void BuildTower() {
        for (const float y : {0.f, 1.f, 2.f}) Use(Tool::Platonic, {0, y, 0});
    }
    /// A point on the side of the tower that faces the camera.
    static Vector3 Side(int storey) { return {-0.5f, static_cast<float>(storey) + 0.5f, 0}; }
    void Answer(bool confirmed) {
        // True confirms and false cancels. The wait lets the answer take effect before the test
        // looks at the atoms or the outline.
        Find<UI::ToolPanelChainOptions>().ButtonSelectedLeftRight(confirmed);
        Wait(1);
    }
    static bool IsDialogShown() { return Kiln::FindComponent<UI::GenericDialogPopup>(); }
    /// Tries every tool on random atoms, with an undo now and then, and checks the picture after each step.
    void EditAtRandom(const std::function<void()>& expectEveryAtomDrawnOnce) {
        Settings().EnableMeshUploadData = false;
        // Low enough for the shapes to spill into several containers: 13 hexahedron frames of 288
        // vertices make 3744, and a fourteenth no longer fits.
        Settings().MaxVerticesPerContainer = 4000;
        BuildBranchingDesign(80);
        PlaceDefaultPrimitive& tools = Tools();
        // A fixed seed, with remainders instead of a standard distribution, gives the same numbers
        // on each run, so a failing step can be repeated.
        std::mt19937 random(4);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(step);
            // Chain tools can shrink or grow the design quickly. Outside 10 to 300 atoms it is
            // built afresh, so there is an atom to pick and the checks stay affordable.
            if (Atoms().size() < 10 || Atoms().size() > 300) BuildBranchingDesign(80);
            const AtomElement& atom = *Atoms()[random() % Atoms().size()];
            auto& picker = Find<SelectedPrimitiveManager>();
            // The picker's state is written directly instead of by a tap. Triangles 0 to 3 exist
            // on any shape, since the smallest, the tetrahedron, has four.
            picker.m_SelectedPrimitive = atom.Object();
            picker.m_RayCastHitInfo = {.object = atom.Object(), .triangleIndex = static_cast<int>(random() % 4)};
            tools.SetPrimitive(Primitives::kAllShapes[random() % Primitives::kShapeCount]);
            switch (const auto tool = static_cast<Tool>(random() % 10)) {
                // A tap with these two would stop at a question, so the action itself is called.
                case Tool::ChainErase: tools.DeletePrimitiveChain(); break;
                case Tool::ChainClone: tools.DetachClonePrimitiveChain(); break;
                default: tools.SetFunction(tool); tools.AddPrimitiveOrDelete({});
            }
            // At steps 0, 7, 14 and so on the undo follows the edit at once, with no frame in
            // between.
            if (step % 7 == 0) Find<UndoSystem>().ExecuteUndo();
            WaitForDesign();
            ASSERT_NO_FATAL_FAILURE(expectEveryAtomDrawnOnce());
        }
        EXPECT_EQ(CountLogged("Does not exist") + CountLogged("already exists"), 0);
    }
    /// The corners of the triangles that the renderers draw: how many, and where in all.
    static std::pair<int, Vector3> Corners(const std::vector<const Kiln::MeshRenderer*>& renderers) {
        // The sum hardly depends on how triangles are split among meshes, so atoms and containers
        // can be compared. Corners are taken to world space first, as each renderer has its own
        // transform.
        int count = 0;
        Vector3 sum{};
        for (const Kiln::MeshRenderer* renderer : renderers) {
            const Kiln::Mesh& mesh = *renderer->SharedMesh();
            for (const int index : mesh.Triangles())
                sum += renderer->Transform().TransformPoint(mesh.Vertices()[index]);
            count += static_cast<int>(mesh.Triangles().size());
        }
        return {count, sum};
    }
};

TEST_F(DesignerTools, TapsStandShapesOnTheGridAndOnFaces) {
    // The tap at x 0.4 and z -1.3 lands on the grid point 0, -1.
    Use(Tool::Platonic, {0.4f, 0, -1.3f});
    Tools().SetPrimitive(::Orivale::EnumEventAssets::EnumEventAsset_PlatonicType(Shape::OctahedronFrame));
    Tools().SetShapeSize(4);
    Use(Tool::Platonic, {0.3f, 1, -1.2f});
    EXPECT_THAT(AtomPositions(), ElementsAre(Near({0, 0, -1}), Near({0, 1, -1})));
    EXPECT_EQ(Atoms()[1]->Name(), "OctahedronFrame_2");
    EXPECT_THAT(Atoms()[1]->Transform().WorldScale(), Near(Vector3(1.17f)));
    EXPECT_TRUE(TrophyProject::IsTrophyDirty());

    Orbit().CameraRestoreViewPoint({.pan = 0, .pitch = 60, .zoomDistance = 50});
    Use(Tool::Platonic, {15, 0, 0});  // ground, but beyond the grid
    EXPECT_EQ(Atoms().size(), 2u);
}

TEST_F(DesignerTools, EachSingleAtomToolActsOnTheTappedAtom) {
    BuildTower();
    const Kiln::Ref<AtomElement> middle = Atoms()[1];
    // The point is in the atom's own space, so it follows the atom when a tool moves or turns it.
    // 0.85 is about half the hexahedron's height of 1.709.
    const auto tapMiddle = [&](Tool tool) { Use(tool, middle->Transform().TransformPoint({0, 0, 0.85f})); };
    Settings().AutoFocus = false;
    Orbit().CameraRestoreViewPoint({.pan = 45, .pitch = 0, .zoomDistance = 6, .camCurrentPosition = {0, 1.5f, 0}});
    for (const Tool tool : {Tool::SwapMesh, Tool::Position, Tool::Alignment, Tool::Rotate}) tapMiddle(tool);
    EXPECT_EQ(middle->_atomTypeID, Shape::HexahedronFrame);
    EXPECT_THAT((std::array{middle->_offsetIndex, middle->_upIndex, middle->_rotationIndex}), ElementsAre(1, 1, 3));

    tapMiddle(Tool::Reset);
    tapMiddle(Tool::Erase);
    // The top cube stays at height 2, as this tool takes one atom and not the chain above it.
    EXPECT_THAT(AtomPositions(), ElementsAre(Near({0, 0, 0}), Near({0, 2, 0})));
}

TEST_F(DesignerTools, AChainIsErasedOnlyOnceThatIsConfirmed) {
    BuildTower();
    // The chain is the tapped cube and what stands on it, so the base is left after the confirmed
    // erase.
    Use(Tool::ChainErase, Side(1));
    EXPECT_TRUE(Find<CameraPostRender>().IsEnabled());
    Answer(false);
    EXPECT_FALSE(Find<CameraPostRender>().IsEnabled());
    EXPECT_EQ(Atoms().size(), 3u);

    Use(Tool::ChainErase, Side(1));
    Answer(true);
    EXPECT_THAT(AtomPositions(), ElementsAre(Near({0, 0, 0})));
}

/// At a pixel size, with a tool that outlines a chain. On a small screen, since every frame of the camera's travel is
/// drawn.
struct ChainOutline : DesignerTools, testing::WithParamInterface<std::tuple<float, DesignerApp::Tool>> {
    ChainOutline() : DesignerTools({400, 250}) {}
};

// Each frame played is checked against one drawn afresh, so the outline must be in the frames shown once the camera
// rests.
TEST_P(ChainOutline, ShowsOnceTheCameraHasTravelledToTheChain) {
    using Orivale3D::DesignStudio::IFX::IFXRefreshMode;
    using TarvanicStudios::Features::ApplicationSettings::eInteractionQuality;
    const auto [pixelSize, tool] = GetParam();
    // Pinned, or the profilers would choose by the speed of this machine; and nothing else that comes back when the
    // camera rests, such as the occlusion, asks for a frame then.
    Settings().User_InteractionQuality = Settings().CapInteractionQuality = eInteractionQuality::High;
    Settings().User_HBAORefreshMode = Settings().CapIFXHBAORefreshMode = IFXRefreshMode::Never;
    SetPixelSize(pixelSize);
    const auto outlined = [this] {
        const Kiln::Bitmap& picture = Screenshot();
        int count = 0;
        // A pixel is four bytes, and one whose blue exceeds its red by more than 100 counts as
        // outline.
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) count += picture.rgba[i + 2] > picture.rgba[i] + 100;
        return count;
    };
    BuildTower();
    // Looks to one side of the tower, so that the camera has some way to travel when the chain is
    // chosen.
    Orbit().CameraRestoreViewPoint({.pan = 30, .pitch = 20, .zoomDistance = 14, .camCurrentPosition = {2, 0, 2}});
    WaitForCamera();
    Tools().SetFunction(tool);
    TapWorld(Side(2));
    ASSERT_TRUE(Orbit().IsViewPointChanging()) << "the camera travels to the chain";
    // Played as the program does, so that frames left undrawn are checked.
    for (int frame = 0; frame < 600 && Orbit().IsViewPointChanging(); ++frame) Play();
    ASSERT_FALSE(Orbit().IsViewPointChanging());
    Play(30);
    // After thirty frames to settle, the next thirty must draw nothing: an open question may not
    // keep the program rendering.
    const uint64_t drawn = Kiln::Redraw::DrawnFrameCount();
    Play(30);
    EXPECT_EQ(Kiln::Redraw::DrawnFrameCount(), drawn) << "the open question rests";
    EXPECT_TRUE(Find<CameraPostRender>().IsEnabled());
    EXPECT_GT(outlined(), 100);
    Answer(false);
    EXPECT_EQ(outlined(), 0);
}

INSTANTIATE_TEST_SUITE_P(PixelSizes, ChainOutline,
                         testing::Combine(testing::Values(1.F, 1.65F), testing::Values(DesignerApp::Tool::ChainErase,
                                                                                       DesignerApp::Tool::ChainClone)));

TEST_F(DesignerTools, AClonedChainAttachesToFacesAndToTheGround) {
    BuildTower();
    Use(Tool::ChainClone, Side(1));
    Answer(true);
    EXPECT_EQ(Tools().ActiveFunction(), Tool::ChainAttach);
    // The clone holds the cubes of storeys 1 and 2. On the side face they grow outwards, at x -0.5
    // and -1.5; on the ground they stand upright. Three atoms and two copies of two make seven.
    Use(Tool::ChainAttach, Side(1));
    Use(Tool::ChainAttach, {1, 0, -2});
    EXPECT_THAT(AtomPositions(), ElementsAre(Near({0, 0, 0}), Near({0, 1, 0}), Near({0, 2, 0}), Near({-0.5f, 1.5f, 0}),
                                             Near({-1.5f, 1.5f, 0}), Near({1, 0, -2}), Near({1, 1, -2})));
}

TEST_F(DesignerTools, TheCapRefusesShapesAndClonesWithADialog) {
    Settings().CapMaxNumberOfPrimitives = 3;
    // Filling the design exactly to the cap is allowed; the dialog comes with what would go beyond
    // it.
    BuildTower();
    EXPECT_FALSE(IsDialogShown());
    for (const Tool tool : {Tool::Platonic, Tool::ChainClone}) {
        Use(tool, Side(2));
        EXPECT_EQ(Atoms().size(), 3u);
        ASSERT_TRUE(IsDialogShown());
        Find<UI::GenericDialogPopup>().ClosePopup();
        Wait(1);
    }
}

TEST_F(DesignerTools, NoToolActsWhileAnUndoLoads) {
    BuildTower();
    // At one atom a frame, the two cubes that the undo restores are still loading when the tools
    // are called below.
    Settings().ImportPerFrameNumOfAtoms = 1;
    Find<UndoSystem>().ExecuteUndo();
    // Picked by hand so that the delete has a target and the load is what holds it back.
    Find<SelectedPrimitiveManager>().m_SelectedPrimitive = Atoms().at(0)->Object();
    Tools().DeletePrimitive();
    Tools().AddPrimitive({400, 100});
    WaitForDesign();
    EXPECT_EQ(Atoms().size(), 2u);
}

TEST_F(DesignerTools, TheCombinerMergesSixteenAtATime) {
    BuildChain(1);
    // Fifteen cubes of 72 vertices make the 1080 in the cache. One more completes sixteen, which
    // move to the container: 16 x 72 = 1152, and 12 for the chain's first shape make 1164.
    for (int i = 0; i < 15; ++i) Attach(*Atoms().back(), i == 0 ? 1 : kCubeTop);
    EXPECT_THAT(Design().GetCombinerInfo(), StartsWith("CombinerMk2: PrimitiveCache: 15  Vertices: 1080\n"));
    Attach(*Atoms().back(), kCubeTop);
    EXPECT_EQ(
        Design().GetCombinerInfo(),
        "CombinerMk2: PrimitiveCache: 0  Vertices: 0\nContainer: 0  Primitives: 17  Vertices: 1164  Dirty: False\n");
}

TEST_F(DesignerTools, TheStaticCombinerDrawsEachContainerAsOneAndAtomsArePickedAsBefore) {
    Settings().EnableStaticCombiner = true;
    const auto drawnTriangles = [] {
        int triangles = 0, draws = 0;
        for (const Kiln::MeshRenderer* renderer : Kiln::RenderLists::Get().Renderers()) {
            // Counts the shapes' layer alone, so that nothing else in the scene adds to the
            // totals.
            if (renderer->Object().Layer() != DesignerLayers::kPrimitivesCreation) continue;
            triangles += renderer->SharedMesh()->IndexCount() / 3;
            ++draws;
        }
        return std::pair{triangles, draws};
    };
    const auto designTriangles = [] {
        int triangles = 0;
        for (const AtomElement* atom : Atoms())
            triangles += atom->GetComponent<Kiln::MeshRenderer>()->SharedMesh()->IndexCount() / 3;
        return triangles;
    };
    BuildTower();
    // Three cubes and fourteen make seventeen: sixteen merge into a container and the last waits
    // in the cache, hence two draws.
    for (int i = 0; i < 14; ++i) Attach(*Atoms().back(), kCubeTop);
    Wait(0.1);
    EXPECT_EQ(drawnTriangles(), std::pair(designTriangles(), 2));  // the container and the one atom still cached
    // The atoms' renderers stay enabled although a container draws for them, so what is drawn has
    // to be read from RenderLists.
    for (const AtomElement* atom : Atoms()) EXPECT_TRUE(atom->GetComponent<Kiln::MeshRenderer>()->IsEnabled());

    Use(Tool::Erase, Side(1));
    Wait(0.1);
    EXPECT_EQ(Atoms().size(), 16u);
    EXPECT_EQ(drawnTriangles(), std::pair(designTriangles(), 2));
    EXPECT_EQ(CountLogged("Does not exist") + CountLogged("already exists"), 0);
}

TEST_F(DesignerTools, AfterAnyEditsEveryAtomIsDrawnOnceWhereItStands) {
    EditAtRandom([] { ExpectEveryAtomDrawnOnce(); });
}

TEST_F(DesignerTools, AfterAnyEditsTheStaticCombinerDrawsEveryAtomOnceWhereItStands) {
    Settings().EnableStaticCombiner = true;
    EditAtRandom([] {
        std::vector<const Kiln::MeshRenderer*> atoms;
        for (const AtomElement* atom : Atoms()) atoms.push_back(atom->GetComponent<Kiln::MeshRenderer>());
        std::vector<const Kiln::MeshRenderer*> drawn;
        for (const Kiln::MeshRenderer* renderer : Kiln::RenderLists::Get().Renderers()) {
            if (renderer->Object().Layer() == DesignerLayers::kPrimitivesCreation) drawn.push_back(renderer);
        }
        const auto [expectedCount, expectedSum] = Corners(atoms);
        const auto [drawnCount, drawnSum] = Corners(drawn);
        ASSERT_EQ(drawnCount, expectedCount);
        // The error of a float sum grows with its size, and so does the tolerance: a length of
        // 50000 allows 1 + 5 = 6.
        ASSERT_LE(glm::distance(drawnSum, expectedSum), 1 + 1e-4f * glm::length(expectedSum));
    });
}

TEST(EnumEventAssets, AreAuthoredInAnEditorAndReadOnlyElsewhere) {
    using Tool = DesignerApp::Tool;
    ::Orivale::EnumEventAssets::EnumEventAsset_ToolFunction asset(Tool::Erase, "EraseTool");
    {
        // Outside an editor the assignment is logged and the value kept. The block ends this app
        // before the editor's starts.
        TestApp app;
        asset.AssignDefaultEnum("ChainClone");
        EXPECT_EQ(asset.Value(), Tool::Erase);
        EXPECT_EQ(app.CountLogged("EnumEventAssetRecord: EraseTool"), 1);
    }
    TestApp editor({.kind = Kiln::PlatformKind::MacEditor});
    asset.AssignDefaultEnum("ChainClone");
    EXPECT_EQ(asset.Value(), Tool::ChainClone);
    EXPECT_THROW(asset.AssignDefaultEnum("Hammer"), std::invalid_argument);
}

}  // namespace
