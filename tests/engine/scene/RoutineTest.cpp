/*
 * Checks when routines and timers resume, and what ends them. Each test starts them on one host
 * component, steps the world and compares frame numbers or a step counter. The expected frames
 * follow from a fixed step of an eighth of a second. A routine runs at once up to its first wait,
 * so its first note or count comes before any step.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/BareWorld.h"

using namespace Kiln;
using testing::ElementsAre;

namespace {

class Routines : public testing::Test {
protected:
    void Note() { m_Frames.push_back(Time::FrameCount()); }

    Routine WaitEachWay() {
        Note();
        co_await NextFrame{};
        Note();
        co_await EndOfFrame{};
        Note();
        co_await EndOfFrame{};
        Note();
        co_await Pause(0.5F);
        Note();
        co_await m_Host.StartRoutine(Pause(0.25F));
        Note();
    }
    static Routine Pause(float seconds) { co_await Seconds{seconds}; }

    // Loops until it is stopped from outside. Both parameters are kept in the coroutine's own
    // state, so the use count of `steps` tells whether that state still exists.
    Routine Count(std::shared_ptr<int> steps, std::function<void()> action = [] {}) {
        for (;;) {
            ++*steps;
            co_await NextFrame{};
            action();
        }
    }
    Routine CountThenNote(std::function<void()> action) {
        co_await Count(std::make_shared<int>(), std::move(action));
        // Count has no end of its own, so this would run only if its exception were swallowed on
        // the way out.
        Note();
    }

    std::vector<int> m_Frames;
    BareWorld m_World;
    // Must come after m_World, since creating an object needs a world.
    Component& m_Host = CreateObject("host").AddComponent<Component>();
};

TEST_F(Routines, EachWaitResumesAtItsMoment) {
    const RoutineHandle routine = m_Host.StartRoutine(WaitEachWay());
    m_World.Step(10);
    // The first EndOfFrame resumes within frame 1, the second a frame later. Half a second is four
    // frames, 2 to 6. The quarter second ends in frame 8, and the routine waiting on its handle
    // goes on in frame 9.
    EXPECT_THAT(m_Frames, ElementsAre(0, 1, 1, 2, 6, 9));
    EXPECT_FALSE(routine);
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    const auto steps = std::make_shared<int>();
    m_Host.StartRoutine(Count(steps));
    m_Host.SetEnabled(false);
    m_World.Step(2);
    m_Host.Object().SetActive(false);
    EXPECT_EQ(steps.use_count(), 1) << "its locals are destroyed";

    // Reactivation doesn't bring the routine back: the count is 1 at the start plus 2 for the
    // first steps, and the last two steps add nothing.
    m_Host.Object().SetActive(true);
    m_World.Step(2);
    EXPECT_EQ(*steps, 3);
}

TEST_F(Routines, OneThatDestroysItsOwnerRunsToItsNextWait) {
    const auto steps = std::make_shared<int>();
    m_Host.StartRoutine(Count(steps, [&] { DestroyNow(m_Host.Object()); }));
    m_World.Step(3);
    // The first step destroys the host inside `action`, yet the loop goes round to count 2 before
    // it waits, and isn't resumed again.
    EXPECT_EQ(*steps, 2);
}

TEST_F(Routines, AnExceptionEndsTheWholeNestAndIsLoggedOnce) {
    const RoutineHandle routine = m_Host.StartRoutine(CountThenNote([] { throw std::runtime_error("broken"); }));
    m_World.Step(3);
    EXPECT_FALSE(routine);
    EXPECT_TRUE(m_Frames.empty());
    EXPECT_THAT(m_World.Logged(), ElementsAre("broken"));
}

TEST_F(Routines, TimersFireRepeatAndCancel) {
    m_Host.StartTimer("once", 0.125F, [&] { Note(); });
    m_Host.StartTimer("never", 0.125F, [] { ADD_FAILURE(); });
    m_Host.StartRepeatingTimer("poll", 0.25F, 0.5F, [&] { Note(); });
    m_Host.CancelTimer("never");
    m_World.Step(7);
    EXPECT_FALSE(m_Host.HasTimer("once"));
    EXPECT_TRUE(m_Host.HasTimer("poll"));

    Destroy(m_Host);
    m_World.Step(7);
    // The poll fires at frame 2 and, half a second later, at 6. Its next turn, frame 10, falls
    // within the second seven steps but is missing, because the host is gone.
    EXPECT_THAT(m_Frames, ElementsAre(1, 2, 6));
}

}  // namespace
