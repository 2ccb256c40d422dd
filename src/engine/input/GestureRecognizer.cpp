/*
 * Turns pointer and wheel events on the scene into taps, long presses and transforms. Update feeds
 * a batch of events to Press, Move and Release, then checks what depends on time alone: a waiting
 * tap, a resting wheel, a long press. One Contact lasts from the first finger down to the last one
 * up and decides whether it can still be a tap. Update has to keep being called without events
 * too, or the timed reports would not come.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace Kiln {
namespace {

constexpr double kDoubleTapSeconds = 0.25;
constexpr double kWheelRestSeconds = 0.2;
constexpr float kScalePerNotch = 0.15F;

/// How far a finger may wander and still rest on its spot, in pixels.
float Slop() {
    // At 160 dpi this is 9.6 pixels; at 72 dpi it would be 4.3, so the minimum of 5 applies.
    return std::max(0.06F * Screen::Dpi(), 5.0F);
}

/// Calls `report` for each enabled `Gesture` that `matches`.
template <class Gesture, class Matches, class Report>
void ForEach(Matches matches, Report report) {
    const std::vector<Gesture*> found = FindComponents<Gesture>();
    // A report may destroy other gestures. The references are made before the first report, and
    // each is tested for null when its turn comes.
    for (Gesture* gesture : std::vector<Ref<Gesture>>(found.begin(), found.end())) {
        if (gesture && gesture->IsActiveAndEnabled() && matches(*gesture)) Guarded([&] { report(*gesture); });
    }
}

auto TapOf(int fingers, int taps) {
    return [=](const TapGesture& tap) { return tap.m_Fingers == fingers && tap.m_Taps == taps; };
}

auto TransformOf(int fingers) {
    return [=](const TransformGesture& transform) { return transform.m_Fingers == fingers; };
}

void ReportTap(int fingers, int taps, Vector2 position) {
    ForEach<TapGesture>(TapOf(fingers, taps), [&](const TapGesture& tap) { tap.Tapped(position); });
}

}  // namespace

void GestureRecognizer::Update(std::span<const InputEvent> events, double now) {
    m_Now = now;
    // Taken before the events, so a finger that lands in this batch is first checked for a long
    // press in the next Update.
    const bool wasResting = !m_Fingers.empty();
    for (const InputEvent& event : events) {
        if (event.layer != InputLayer::Scene) {
            if (event.type == InputEvent::Type::PointerDown) FlushTap();  // before the interface changes its meaning
            continue;
        }
        switch (event.type) {
            case InputEvent::Type::PointerDown: Press(event); break;
            case InputEvent::Type::PointerMove: Move(event); break;
            case InputEvent::Type::PointerUp:
            case InputEvent::Type::PointerCancel: Release(event); break;
            case InputEvent::Type::Wheel:
                m_LastWheelTime = now;
                // The wheel acts as a pinch with two fingers: one notch up scales by 1.15, one
                // down by 0.85. No finger lifts to end it, so a pause in the wheel does.
                Transform(2, {.deltaScale = 1 + event.wheel.y * kScalePerNotch});
                break;
            default: break;
        }
    }

    if (m_Fingers.empty()) {
        // The clock counts only while no finger is down, so the second tap of a pair has to begin
        // in time but may end later.
        if (m_PendingTap && now - m_PendingTap->time >= kDoubleTapSeconds) FlushTap();
        if (now - m_LastWheelTime >= kWheelRestSeconds) CompleteTransform();
    } else if (wasResting) {
        CheckLongPress();
    }
}

void GestureRecognizer::Press(const InputEvent& event) {
    CompleteTransform();
    // Too far away to be the first half of a double tap, so the waiting tap is reported by itself.
    if (m_PendingTap && glm::distance(m_PendingTap->position, event.position) > 2 * Slop()) FlushTap();
    if (m_Fingers.empty()) m_Contact = {.startTime = m_Now, .posesAsThree = event.isMouse && event.modifiers.shift};
    m_Fingers[event.pointer] = {event.position, event.position};
    m_Contact.mostFingers = std::max(m_Contact.mostFingers, static_cast<int>(m_Fingers.size()));
    // Taps and long presses are reported at this point, as later movement does not update it.
    m_Contact.center = Center();
}

void GestureRecognizer::Move(const InputEvent& event) {
    const auto finger = m_Fingers.find(event.pointer);
    if (finger == m_Fingers.end()) return;
    // Once one finger has left its spot, even small movements of the others count.
    if (!m_Contact.moving && glm::distance(finger->second.start, event.position) <= Slop()) return;

    FlushTap();
    m_Contact.moving = true;
    m_Contact.mayTap = false;
    const Vector2 center = Center();
    const float spread = Spread();
    finger->second.position = event.position;
    // What is left of a pinch when one finger lifts early is not a drag.
    if (std::ssize(m_Fingers) < m_Contact.mostFingers) return;
    // Of two fingers at 0 and 100, the second moves to 120: the centre shifts by 10 and the spread
    // grows from 100 to 120, a scale of 1.2. A single finger has no spread and keeps a scale of 1.
    Transform(m_Contact.posesAsThree ? 3 : m_Contact.mostFingers,
              {Center() - center, spread > 0 ? Spread() / spread : 1});
}

void GestureRecognizer::Release(const InputEvent& event) {
    // A finger that did not go down on the scene is unknown here and is ignored.
    if (m_Fingers.erase(event.pointer) == 0) return;
    CompleteTransform();
    if (event.type == InputEvent::Type::PointerCancel) m_Contact.mayTap = false;
    if (m_Fingers.empty() && m_Contact.mayTap && !m_Contact.posesAsThree) Tap();
}

void GestureRecognizer::Tap() {
    bool doubleTapIsWanted = false;
    // Nothing is reported here; the loop only finds out whether an enabled gesture wants double
    // taps. If none does, single taps need not wait.
    ForEach<TapGesture>(TapOf(1, 2), [&](const TapGesture&) { doubleTapIsWanted = true; });

    if (m_Contact.mostFingers > 1 || !doubleTapIsWanted) {
        // The older tap goes first, to keep the reports in order.
        FlushTap();
        ReportTap(m_Contact.mostFingers, 1, m_Contact.center);
    } else if (std::exchange(m_PendingTap, std::nullopt)) {
        ReportTap(1, 2, m_Contact.center);
    } else {
        m_PendingTap = {m_Contact.center, m_Now};
    }
}

void GestureRecognizer::FlushTap() {
    if (const auto tap = std::exchange(m_PendingTap, std::nullopt)) ReportTap(1, 1, tap->position);
}

void GestureRecognizer::CheckLongPress() {
    if (!m_Contact.mayTap || m_Contact.mostFingers != 1) return;
    const auto isDue = [&](const LongPressGesture& press) { return m_Now - m_Contact.startTime >= press.m_Seconds; };
    ForEach<LongPressGesture>(isDue, [&](const LongPressGesture& press) {
        // Set only when a gesture is due, so a shorter hold still ends as a tap. It also ends the
        // checks for this contact: gestures due in the same Update all report, those with a longer
        // time do not.
        m_Contact.mayTap = false;
        FlushTap();
        press.LongPressed(m_Contact.center);
    });
}

void GestureRecognizer::Transform(int fingers, const TransformGesture::Step& step) {
    // Gestures for the former number of fingers are completed before those for the new number get
    // a step.
    if (fingers != m_TransformingFingers) CompleteTransform();
    m_TransformingFingers = fingers;
    ForEach<TransformGesture>(TransformOf(fingers),
                              [&](const TransformGesture& gesture) { gesture.Transformed(step); });
}

void GestureRecognizer::CompleteTransform() {
    if (m_TransformingFingers == 0) return;
    // The count is already 0 when the reports run, so completing again does nothing.
    ForEach<TransformGesture>(TransformOf(std::exchange(m_TransformingFingers, 0)),
                              [](const TransformGesture& gesture) { gesture.Completed(); });
}

// Needs at least one finger, or it would divide by zero.
Vector2 GestureRecognizer::Center() const {
    Vector2 sum;
    for (const auto& [id, finger] : m_Fingers) sum += finger.position;
    return sum / static_cast<float>(m_Fingers.size());
}

float GestureRecognizer::Spread() const {
    const Vector2 center = Center();
    float sum = 0;
    for (const auto& [id, finger] : m_Fingers) sum += glm::distance(finger.position, center);
    return sum;
}

}  // namespace Kiln
