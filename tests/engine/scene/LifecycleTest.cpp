/*
 * Pins down the order in which component callbacks run as objects are built, stepped, deactivated,
 * destroyed or swapped with their scene. Probes write each callback into one list that the fixture
 * owns, and a test compares what has gathered there since it last emptied the list. A hook lets a
 * probe change the world from inside a callback, where ordering mistakes would do the most harm.
 * The last test covers events, whose subscriptions depend on a living owner in the same way.
 */
#include <gmock/gmock.h>

#include "support/BareWorld.h"

using namespace Kiln;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

/// Notes each callback as "<object> <callback>", and runs `m_Hook` after the one named by `m_HookedCall`.
class Probe : public Component {
public:
    Probe(Calls& calls, int order) : m_Calls(calls), m_Order(order) {}

    int ExecutionOrder() const override { return m_Order; }

    std::string m_HookedCall;
    std::function<void()> m_Hook;

private:
    void Note(const std::string& call) {
        // Noted before the hook runs, so whatever the hook causes is listed after the call that
        // caused it.
        m_Calls.push_back(Name() + " " + call);
        if (call == m_HookedCall) m_Hook();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Calls& m_Calls;
    int m_Order;
};

class Lifecycle : public testing::Test {
protected:
    Probe& Add(const std::string& name, int order = 0, Transform* parent = nullptr) {
        return CreateObject(name, parent).AddComponent<Probe>(m_Calls, order);
    }
    // Hands over the list and leaves it empty, so the next expectation sees only newer calls. Some
    // tests call it just to drop the notes of their setup.
    Calls Taken() { return std::exchange(m_Calls, {}); }

    // Declared before m_World and so destroyed after it: probes that die with the world still hold
    // a reference to this list.
    Calls m_Calls;
    BareWorld m_World;
};

TEST_F(Lifecycle, ASceneWakesAndUpdatesInExecutionOrderOnceItIsWhole) {
    {
        // Holds back all waking until the block closes, by which time the whole scene exists.
        const BuildScope building;
        Add("b");
        Add("a", -1);
        Add("off").SetEnabled(false);
        Add("hidden").Object().SetActive(false);
        EXPECT_THAT(Taken(), IsEmpty());
    }
    // Order -1 puts "a" ahead of "b", although it was added later. A disabled component is created
    // but not enabled, while one on an inactive object isn't even created.
    EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "b create", "b enable", "off create"));

    m_World.Step();
    EXPECT_THAT(Taken(),
                ElementsAre("a first", "b first", "a update", "b update", "a late", "b late", "a end", "b end"));

    // With no build scope open, activation wakes the object at once, without a step.
    FindByName("hidden", Search::IncludeInactive)->SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(Lifecycle, ReactivationEnablesAgainButCreatesAndStartsOnlyOnce) {
    SceneObject& parent = CreateObject("parent");
    Add("a", 0, &parent.Transform());
    m_World.Step();
    Taken();

    parent.SetActive(false);
    m_World.Step();
    // The search passes over components on inactive objects.
    EXPECT_EQ(FindComponent<Probe>(), nullptr);
    parent.SetActive(true);
    m_World.Step();
    // Neither "a create" nor "a first" appears a second time.
    EXPECT_THAT(Taken(), ElementsAre("a disable", "a enable", "a update", "a late", "a end"));
}

TEST_F(Lifecycle, CallbacksMayAddDestroyAndThrow) {
    Probe& a = Add("a");
    const Ref<Probe> b = Add("b");
    Probe& c = Add("c");
    a.m_HookedCall = c.m_HookedCall = "update";
    a.m_Hook = [&] {
        DestroyNow(b->Object());
        DestroyNow(a.Object());
        Add("d");
        // `b` is empty by now, so using it throws. This has to be the hook's last line, as the
        // exception ends the hook; the step logs it and goes on to "c update".
        b->SetEnabled(false);
    };
    // Unlike DestroyNow, this waits: "c" still gets its late update and goes before the
    // end-of-frame calls.
    c.m_Hook = [&] { Destroy(c); };
    Taken();

    m_World.Step();
    // "d" joins in mid-frame. It misses the update round already under way, but gets its
    // first-frame, late and end calls in this same step.
    EXPECT_THAT(Taken(), ElementsAre("a first", "b first", "c first", "a update", "b disable", "b destroy", "a disable",
                                     "a destroy", "d create", "d enable", "c update", "d first", "c late", "d late",
                                     "c disable", "c destroy", "d end"));
    EXPECT_FALSE(b);
    EXPECT_THAT(m_World.Logged(), ElementsAre(testing::HasSubstr("empty reference")));
}

TEST_F(Lifecycle, TheOldSceneDiesBeforeTheNewOneWakes) {
    Scenes::Register("Next", [&] { Add("new"); });
    Probe& old = Add("old");
    const Ref<Probe> kept = Add("kept");
    KeepAcrossScenes(kept->Object());
    // Both probes are disabled beforehand, so they add no update calls and "old" dies without a
    // "disable" note.
    kept->SetEnabled(false);
    old.SetEnabled(false);
    Taken();

    Scenes::Load("Nowhere");
    m_World.Step();
    // An unknown name costs one log line and leaves the current scene alive, as the later "old
    // destroy" shows.
    EXPECT_EQ(m_World.Logged().size(), 1U);

    Scenes::Load("Next");
    // Load only asks for the change; the next step carries it out.
    EXPECT_THAT(Taken(), IsEmpty());
    m_World.Step();
    EXPECT_THAT(Taken(), ElementsAre("old destroy", "new create", "new enable"));
    EXPECT_EQ(Scenes::Current(), "Next");
    // A disabled component on an active object is still found, here ahead of the one in the new
    // scene.
    EXPECT_EQ(FindComponent<Probe>(), kept);
}

TEST_F(Lifecycle, AnEventSkipsListenersWhoseOwnerIsGone) {
    Event<int> event;
    Probe& a = Add("a");
    Probe& b = Add("b");
    int sum = 0;
    event.Subscribe(a, [&](int value) {
        sum += value;
        // The listener drops itself and kills the other owner while the event is still calling its
        // listeners. The sum stays at 2, not 5, because the second call finds nobody.
        event.Unsubscribe(a);
        DestroyNow(b);
    });
    event.Subscribe(b, [&](int) { ADD_FAILURE(); });

    event(2);
    event(3);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
