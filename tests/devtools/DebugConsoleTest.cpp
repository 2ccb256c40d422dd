/*
 * Exercises the debug console through its static interface and through the overlay, by key press,
 * click and typing. The fixture starts each console test with an empty scene and a cleared
 * display; ConsoleHistory needs neither and is tested alone.
 */
#include <gmock/gmock.h>

#include "devtools/console/DebugConsole.h"
#include "devtools/console/FPSCounter.h"
#include "devtools/console/WatchVar.h"
#include "support/TestApp.h"
#include "support/engine/OverlayUser.h"

namespace TarvanicStudios::Features::Debugging {
namespace {

class DebugConsoleTest : public testing::Test {
protected:
    DebugConsoleTest() {
        m_App.BuildScene([] {});
        DebugConsole::Clear();
    }

    // Has to stand before m_User, whose initialiser uses it: members are built in this order.
    TestApp m_App{Kiln::Device::Desktop(), {860, 660}};
    OverlayUser m_User{m_App};
};

TEST_F(DebugConsoleTest, CommandsAreLowerCasedAndTheirOutputIsMarked) {
    // The echoed line loses its outer spaces but keeps its case, while the words passed on are
    // lower-cased. The newlines round the output are dropped and each line of it gets an equals
    // sign in front.
    DebugConsole::RegisterCommand("Echo", [](const auto& words) { return "\n" + words.at(1) + "\ntwo\n"; });
    for (const char* line : {"  ECHO   One ", " ", "Nope"}) DebugConsole::Execute(line);
    DebugConsole::LogError("bad");
    EXPECT_EQ(DebugConsole::Instance().GetDisplayString(),
              ">>> ECHO   One\n= one\n= two\n\n>>> \n>>> Nope\n= *** Unknown Command: nope ***\n\n[ERROR] bad\n");
}

TEST(ConsoleHistory, BrowsesBackAndEndsOnWhatWasBeingTyped) {
    ConsoleHistory history;
    history.Add("old");
    history.Add("new");
    std::string line = "typed";
    for (const char* expected : {"new", "old", "typed"}) EXPECT_EQ(line = history.Fetch(line, true), expected);
    EXPECT_EQ(history.Fetch(line, false), "typed");
}

TEST_F(DebugConsoleTest, ItOpensOnItsKeyTakesACommandAndListsLivingWatches) {
    WatchVar<int> count{"count", 42};
    {
        // The inner scope ends this watch before the console opens, so it must have taken itself
        // off the list.
        const WatchVar<bool> gone{"gone"};
    }
    m_App.PressKey(Kiln::Key::F4);
    m_User.Click("Watch Vars");
    EXPECT_THAT(OverlayUser::Row("count:"), testing::ElementsAre("42"));
    EXPECT_FALSE(OverlayUser::Shows("gone"));

    m_User.Click({200, OverlayUser::Find("Enter").value().y});
    m_App.Type("close");
    m_App.PressKey(Kiln::Key::Return);
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebugConsoleTest, ThereIsOneConsoleAndItKeepsOnlyTheNewestLines) {
    Kiln::CreateObject("Second").AddComponent<DebugConsole>();
    EXPECT_EQ(Kiln::FindComponents<DebugConsole>().size(), 1U);
    DebugConsole::Instance().maxLinesForDisplay = 2;
    for (int i = 0; i < 3; ++i) DebugConsole::LogFormat("{}", i);
    m_App.Skip();
    EXPECT_EQ(DebugConsole::Instance().GetDisplayString(), "1\n2\n");
}

TEST_F(DebugConsoleTest, TheCounterSettlesOnTheFrameRate) {
    FPSCounter counter;
    const Kiln::RoutineHandle routine = DebugConsole::Instance().StartRoutine(counter.Update());
    m_App.Wait(1.3);
    EXPECT_NEAR(counter.current, 30, 0.01);
    // The routine works on the local counter, so it must stop before the counter goes out of
    // scope.
    Kiln::Component::StopRoutine(routine);
}

}  // namespace
}  // namespace TarvanicStudios::Features::Debugging
