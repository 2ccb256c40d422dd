/*
 * Turns the events queued by Post into the state that the program reads for one frame. BeginFrame
 * clears what belonged to the last frame, takes the queue and passes each event through Track,
 * which updates keys, wheel, pointer and touches; events that Track accepts get their modifiers
 * and join the list behind Events. Presses outside the overlay are announced to the TouchManager
 * during that pass, while the gestures see the finished list after it. All of this lives in one
 * State, so a query made before BeginFrame still answers for the previous frame.
 */
#include "engine/input/Input.h"

#include <array>
#include <bitset>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/TouchManager.h"

namespace Kiln {
namespace {

using Type = InputEvent::Type;
using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

/// Tells a source's presses apart: whether it is the mouse, and the finger's own number.
using Source = std::pair<bool, int>;

struct State {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    // Holds the presses that are still down, from source to press number. Each has a touch with
    // that number in `touches`, which TrackPointer relies on when it looks one up.
    std::map<Source, int> presses;
    int lastPress = 0;
    KeySet held;
    KeySet pressed;
    Vector2 pointer;
    Vector2 wheel;
    bool pointerIsMouse = false;
    bool mouseInside = true;
    // Starts at -2 so that IsTyping is false even in frame 0: 0 - (-2) is 2, above the limit of 1.
    int typingFrame = -2;
    std::array<std::function<bool(Vector2)>, 3> coverage;
    GestureRecognizer gestures;
};
Static<State> s_State;
Static<TouchManager> s_TouchManager;

std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key);
}

void Announce(const InputEvent& event) {
    if (event.layer == InputLayer::Overlay) return;
    TouchManager& manager = *s_TouchManager;
    const TouchManager::TouchEvent& listeners = event.type == Type::PointerDown   ? manager.TouchesBegan
                                                : event.type == Type::PointerMove ? manager.TouchesMoved
                                                : event.type == Type::PointerUp   ? manager.TouchesEnded
                                                                                  : manager.TouchesCancelled;
    Guarded([&] { listeners(std::array{TouchPoint{event.pointer, event.position}}); });
}

/// Returns false for an event that belongs to no press and is not a hover.
bool TrackPointer(State& s, InputEvent& event) {
    const Source source{event.isMouse, event.isMouse ? 0 : event.pointer};
    if (event.type != Type::PointerCancel) s.pointer = event.position;
    s.pointerIsMouse = event.isMouse;
    if (event.type == Type::PointerDown) {
        // A second down from a source that is still pressed is dropped, and the first press goes
        // on. The number is used up either way, which only leaves a gap.
        if (!s.presses.emplace(source, ++s.lastPress).second) return false;
        s.touches.push_back({.id = s.lastPress,
                             .position = event.position,
                             .layer = Input::LayerAt(event.position),
                             .isMouse = event.isMouse,
                             .began = true});
    }

    const auto press = s.presses.find(source);
    if (press == s.presses.end()) {
        event.pointer = InputEvent::kHover;
        event.layer = Input::LayerAt(event.position);
        return event.isMouse && event.type == Type::PointerMove;
    }

    Touch& touch = *std::ranges::find(s.touches, press->second, &Touch::id);
    // ReleaseAll posts its cancels without a position; the touch's last one keeps the delta from
    // jumping towards the corner of the screen.
    if (event.type == Type::PointerCancel) event.position = touch.position;
    // Moves within a frame add up: from x 10 to 14 and then to 11 gives 4 - 3 = 1.
    touch.delta += event.position - std::exchange(touch.position, event.position);
    touch.cancelled = event.type == Type::PointerCancel;
    touch.ended = touch.cancelled || event.type == Type::PointerUp;
    // The source is free at once while the touch stays listed until the next BeginFrame, so down,
    // up, down in one frame makes two touches.
    if (touch.ended) s.presses.erase(press);
    event.pointer = touch.id;
    event.layer = touch.layer;
    Announce(event);
    return true;
}

bool Track(State& s, InputEvent& event) {
    switch (event.type) {
        case Type::KeyDown:
            if (!event.isRepeat) s.pressed.set(IndexOf(event.key));
            [[fallthrough]];
        case Type::KeyUp: s.held[IndexOf(event.key)] = event.type == Type::KeyDown; return event.key != Key::None;
        case Type::Wheel:
            s.wheel += event.wheel;
            event.layer = Input::LayerAt(event.position);
            return true;
        case Type::Text: return true;
        default: return TrackPointer(s, event);
    }
}

Modifiers HeldModifiers() {
    const auto either = [](Key a, Key b) { return Input::IsKeyHeld(a) || Input::IsKeyHeld(b); };
    return {either(Key::LeftShift, Key::RightShift), either(Key::LeftControl, Key::RightControl),
            either(Key::LeftAlt, Key::RightAlt)};
}

}  // namespace

TouchManager& TouchManager::Instance() {
    return *s_TouchManager;
}

namespace Input {

std::span<const InputEvent> Events() {
    return s_State->events;
}

std::span<const Touch> Touches() {
    return s_State->touches;
}

int TouchCount() {
    // Two quick clicks can fall into one frame, but the mouse is never two fingers.
    const auto& touches = s_State->touches;
    const auto clicks = std::ranges::count(touches, true, &Touch::isMouse);
    // One finger and two clicks in a frame are three touches: 3 - 2 + 1 gives 2.
    return static_cast<int>(std::ssize(touches) - clicks) + (clicks > 0 ? 1 : 0);
}

Vector2 PointerPosition() {
    return s_State->pointer;
}

bool IsMouseInside() {
    return s_State->pointerIsMouse && s_State->mouseInside;
}

bool IsMouseButtonHeld() {
    return s_State->presses.contains({true, 0});
}

Vector2 Wheel() {
    return s_State->wheel;
}

bool IsKeyHeld(Key key) {
    return s_State->held[IndexOf(key)];
}

bool WasKeyPressed(Key key) {
    return s_State->pressed[IndexOf(key)] && !IsTyping();
}

void KeepTyping() {
    s_State->typingFrame = Time::FrameCount();
}

bool IsTyping() {
    // A field that last called KeepTyping in frame 10 counts in frames 10 and 11, so it does not
    // matter whether it runs before or after whoever asks.
    return Time::FrameCount() - s_State->typingFrame <= 1;
}

void SetCoverage(InputLayer layer, std::function<bool(Vector2)> covers) {
    s_State->coverage[static_cast<std::size_t>(layer)] = std::move(covers);
}

InputLayer LayerAt(Vector2 position) {
    // Front to back, so the overlay wins where both cover the point; a layer without a function
    // covers nothing.
    for (const InputLayer layer : {InputLayer::Overlay, InputLayer::Canvas}) {
        const auto& covers = s_State->coverage[static_cast<std::size_t>(layer)];
        if (covers && covers(position)) return layer;
    }
    return InputLayer::Scene;
}

void Post(InputEvent event) {
    s_State->queued.push_back(std::move(event));
}

// Only queues: presses and keys stay held until the next BeginFrame delivers these events.
void ReleaseAll() {
    for (const auto& [source, press] : s_State->presses)
        Post({.type = Type::PointerCancel, .pointer = source.second, .isMouse = source.first});
    for (std::size_t key = 0; key < s_State->held.size(); ++key) {
        if (s_State->held[key]) Post({.type = Type::KeyUp, .key = static_cast<Key>(key)});
    }
}

void SetMouseInside(bool inside) {
    s_State->mouseInside = inside;
}

void BeginFrame() {
    State& s = *s_State;
    s.events.clear();
    s.pressed.reset();
    s.wheel = {};
    std::erase_if(s.touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : s.touches) {
        touch.began = false;
        touch.delta = {};
    }

    // The queue is swapped out first, so whatever a listener posts during delivery waits for the
    // next frame instead of growing the vector under the loop.
    for (InputEvent& event : std::exchange(s.queued, {})) {
        if (!Track(s, event)) continue;
        // Read after Track, so the press of Shift already carries shift, while events ahead of it
        // in the queue do not.
        event.modifiers = HeldModifiers();
        s.events.push_back(std::move(event));
    }
    Guarded([&] { s.gestures.Update(s.events, Time::UnscaledNow()); });
}

}  // namespace Input
}  // namespace Kiln
