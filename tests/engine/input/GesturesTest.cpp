/*
 * Plays simulated fingers, a mouse and a wheel into a test engine and checks which gestures are
 * recognised. One object in the scene carries tap, long press and drag gestures side by side, and
 * each writes its name to a shared list, so a test sees both what fired and what stayed silent.
 * Seen lets time pass, then hands over the list and empties it, so a check covers what happened
 * since the one before. The summed movement and scale are not reset and run on through a whole
 * test.
 */
#include <gmock/gmock.h>

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "support/engine/TestEngine.h"

namespace {

using namespace Kiln;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = InputEvent::Type;

/// A scene that listens for every gesture.
class Gestures : public testing::Test {
protected:
    Gestures() {
        m_App.BuildScene([this] {
            SceneObject& object = CreateObject("Gestures");
            object.AddComponent<TapGesture>(1, 1).Tapped.Subscribe(Note("tap"));
            object.AddComponent<TapGesture>(1, 2).Tapped.Subscribe(Note("double tap"));
            object.AddComponent<TapGesture>(2, 1).Tapped.Subscribe(Note("two-finger tap"));
            object.AddComponent<LongPressGesture>().LongPressed.Subscribe(Note("long press"));
            for (int fingers = 1; fingers <= 3; ++fingers) {
                auto& gesture = object.AddComponent<TransformGesture>(fingers);
                gesture.Completed.Subscribe([=, this] { m_Seen.push_back(fmt::format("drag {}", fingers)); });
                gesture.Transformed.Subscribe([this](const TransformGesture::Step& step) {
                    m_Moved += step.deltaPosition;
                    m_Scale *= step.deltaScale;
                });
            }
        });
    }

    // The returned function holds its own copy of the name, as it is called long after the
    // argument is gone.
    std::function<void(Vector2)> Note(const std::string& name) {
        return [=, this](Vector2) { m_Seen.push_back(name); };
    }

    /// What has been recognised since the last call, once all is quiet.
    std::vector<std::string> Seen() {
        // A lone tap can be reported only once it is too late for a second one to make it a double
        // tap, so the list is read after a second's wait.
        m_App.Wait(1);
        return std::exchange(m_Seen, {});
    }

    void QuickTap(Vector2 position) {
        m_App.Press(position);
        m_App.Release(position);
    }

    /// Moves the fingers, which start 100 pixels apart, each by its own offset.
    void DragFingers(const std::vector<Vector2>& offsets) {
        constexpr int kSteps = 10;
        // Step 0 presses, steps 1 to 10 move and step 11 releases, with one frame after each. At
        // step 11 the clamp turns 1.1 into 1, so the fingers lift exactly where the last move left
        // them.
        for (int step = 0; step <= kSteps + 1; ++step, m_App.Skip()) {
            for (int finger = 0; finger < std::ssize(offsets); ++finger) {
                const Vector2 at = Vector2(200 + 100 * finger, 200) + offsets[finger] * Clamp01(1.0F * step / kSteps);
                (step == 0 ? TestEngine::Press : step > kSteps ? TestEngine::Release : TestEngine::Move)(at, finger);
            }
        }
    }

    // The engine is declared last and so destroyed first: whatever its scene still reports on the
    // way out finds the list alive.
    std::vector<std::string> m_Seen;
    Vector2 m_Moved{};
    float m_Scale = 1;
    TestEngine m_App;
};

TEST_F(Gestures, TapsAreToldApartByTimeAndPlace) {
    QuickTap({100, 100});
    m_App.Wait(0.15);
    QuickTap({102, 101});
    EXPECT_THAT(Seen(), ElementsAre("double tap"));

    QuickTap({100, 100});
    m_App.Wait(0.35);
    QuickTap({100, 100});
    EXPECT_THAT(Seen(), ElementsAre("tap", "tap"));

    // No time passes between these taps, but they lie 300 pixels apart, which alone keeps them
    // from being a double tap.
    QuickTap({100, 100});
    QuickTap({400, 100});
    EXPECT_THAT(Seen(), ElementsAre("tap", "tap"));

    // Without offsets the two fingers rest where they went down, so this is a tap and no drag.
    DragFingers({{}, {}});
    EXPECT_THAT(Seen(), ElementsAre("two-finger tap"));
}

TEST_F(Gestures, ALongPressIsNoTapButOneSlowFrameIsNoLongPress) {
    m_App.Press({100, 100});
    m_App.Wait(1);
    m_App.Release({100, 100});
    EXPECT_THAT(Seen(), ElementsAre("long press"));

    m_App.Press({100, 100});
    m_App.Skip();
    // The clock jumps a second with no frame run in between. The finger was held for long enough
    // by the clock, yet within a single frame, and that still counts as a tap.
    m_App.Platform().m_Now += 1;
    m_App.Release({100, 100});
    EXPECT_THAT(Seen(), ElementsAre("tap"));
}

TEST_F(Gestures, DragsGoByTheNumberOfFingers) {
    DragFingers({{150, 0}});
    EXPECT_THAT(Seen(), ElementsAre("drag 1"));
    // A step is 150 / 10 = 15 pixels, so the tolerance admits the loss of one step before the drag
    // is recognised.
    EXPECT_NEAR(m_Moved.x, 150, 16);

    DragFingers({{-50, 0}, {50, 0}});
    EXPECT_THAT(Seen(), ElementsAre("drag 2"));
    // The fingers part from 100 to 200 pixels, a scale of 2. If the first step goes uncounted it
    // is 200 / 110 = 1.82, still within the tolerance.
    EXPECT_NEAR(m_Scale, 2, 0.35);

    DragFingers({{0, 150}, {0, 150}, {0, 150}});
    EXPECT_THAT(Seen(), ElementsAre("drag 3"));
    // Three fingers moving 150 pixels each add up to 150, not 450: the movement is the group's. No
    // earlier drag moved in y, so the running sum needs no reset.
    EXPECT_NEAR(m_Moved.y, 150, 16);
}

TEST_F(Gestures, TheMouseStandsInForFingers) {
    m_App.Wheel({100, 100}, 1);
    EXPECT_THAT(Seen(), ElementsAre("drag 2"));
    EXPECT_GT(m_Scale, 1);

    Input::Post({.type = Type::KeyDown, .key = Key::LeftShift});
    Input::Post({.type = Type::PointerDown, .isMouse = true, .position = {100, 100}});
    Input::Post({.type = Type::PointerMove, .isMouse = true, .position = {200, 100}});
    Input::Post({.type = Type::PointerUp, .isMouse = true, .position = {200, 100}});
    EXPECT_THAT(Seen(), ElementsAre("drag 3"));
}

TEST_F(Gestures, APressOnTheInterfaceOrOneCutShortByAPauseIsNone) {
    Input::SetCoverage(InputLayer::Canvas, [](Vector2 point) { return point.x < 250; });
    QuickTap({100, 100});
    // Starts at x = 200, on the covered part, and ends at 500, off it: where the press began
    // decides.
    DragFingers({{300, 0}});
    m_App.Wheel({100, 100}, 1);
    EXPECT_THAT(Seen(), IsEmpty());

    // This press is off the covered part, and Seen's wait would turn it into a long press had the
    // pause not ended it.
    m_App.Press({400, 100});
    m_App.Skip();
    m_App.SetPaused(true);
    m_App.SetPaused(false);
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(Gestures, ALiftedFingerCountsForOneMoreFrame) {
    QuickTap({100, 100});
    m_App.Skip();
    EXPECT_EQ(Input::TouchCount(), 1);
    m_App.Skip();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
