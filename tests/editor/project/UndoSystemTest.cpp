/*
 * Checks undo and redo through their buttons and by direct calls, counting the shapes after a
 * step. A step loads its design over several frames, so Press waits before it counts, while the
 * last test deliberately steps in during a load.
 */
#include <gmock/gmock.h>

#include "editor/project/TrophyProject.h"
#include "editor/project/UndoSystem.h"
#include "engine/canvas/controls/Selectable.h"
#include "support/DesignerApp.h"
#include "support/OnScreen.h"

namespace {

using namespace testing;
using Tarvanic::Orivale::TrophyProject;

class Undo : public Test {
protected:
    /// Stacks cubes by tapping.
    void Stack(int cubes) {
        // The tap height is the current count, so it meets the top of the stack: with two cubes
        // standing it is 2.
        for (int i = 0; i < cubes; ++i) {
            m_App.Use(DesignerApp::Tool::Platonic, {0, static_cast<float>(m_App.Atoms().size()), 0});
        }
    }

    /// The number of shapes after pressing the button.
    std::size_t Press(const std::string& button) {
        m_App.Tap(OnScreen::CentreOf(button));
        m_App.WaitForDesign();
        return m_App.Atoms().size();
    }

    static bool IsEnabled(const std::string& button) {
        return OnScreen::Named(button)->GetComponent<Kiln::Button>()->IsInteractable();
    }

    DesignerApp m_App;
};

TEST_F(Undo, StepsBackAsFarAsTheCapAndForwardAgain) {
    m_App.Settings().CapMaxNumberOfUndo = 3;
    Stack(5);
    const auto positions = m_App.AtomPositions();
    // Three steps back from five reach two, and the fourth press finds nothing left to undo.
    for (const std::size_t left : {4, 3, 2, 2}) EXPECT_EQ(Press("undo"), left);
    EXPECT_FALSE(IsEnabled("undo"));
    EXPECT_FALSE(TrophyProject::IsTrophyDirty());

    for (const std::size_t back : {3, 4, 5, 5}) EXPECT_EQ(Press("redo"), back);
    EXPECT_LT(glm::distance(m_App.AtomPositions().back(), positions.back()), 1e-4);
    Stack(1);
    EXPECT_EQ(Press("undo"), 5U);
}

TEST_F(Undo, AnEditEndsWhatCouldBeRedone) {
    Stack(3);
    EXPECT_EQ(Press("undo"), 2U);
    EXPECT_TRUE(IsEnabled("redo"));
    Stack(1);
    EXPECT_FALSE(IsEnabled("redo"));
}

TEST_F(Undo, BringsBackTheOnlyShape) {
    Stack(1);
    m_App.Use(DesignerApp::Tool::Erase, {0, 1, 0});
    ASSERT_THAT(m_App.Atoms(), IsEmpty());
    EXPECT_EQ(Press("undo"), 1U);
    EXPECT_FALSE(IsEnabled("redo"));
}

TEST_F(Undo, AStepThatIsStillLoadingSurvivesAnotherStepAndAQuit) {
    // At two atoms a frame, a step of 21 shapes is still loading after three frames.
    m_App.Settings().ImportPerFrameNumOfAtoms = 2;
    m_App.BuildBranchingDesign(20);
    m_App.Attach(*m_App.Atoms().back(), 2);
    m_App.Attach(*m_App.Atoms().back(), 2);
    auto& undo = m_App.Find<UndoSystem>();
    undo.ExecuteUndo();
    m_App.Skip(3);
    ASSERT_TRUE(m_App.Find<TrophyProject>().IsLoading());
    // From 22 shapes the undos lead to 21 and 20, and the redo back to 21. A step lost to the
    // unfinished load would change the count.
    undo.ExecuteUndo();
    undo.ExecuteRedo();
    m_App.WaitForDesign();
    EXPECT_THAT(m_App.Atoms(), SizeIs(21));

    undo.ExecuteRedo();
    // The quit comes in mid-load and has to keep the step's 22 shapes, not the part loaded so far.
    m_App.Skip(3);
    m_App.Restart();
    m_App.OpenDesigner();
    EXPECT_THAT(m_App.Atoms(), SizeIs(22));
}

}  // namespace
