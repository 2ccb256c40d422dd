/*
 * Collects touch events between two `Process` calls and replays them to the interface as pointer
 * presses, moves and releases. The handlers only record: the latest state of each touch, the ids
 * that began or ended, and the place where each came down. `Process` then walks the recorded
 * touches, derives the pressed and released flags from those lists and empties them at the end.
 * Disabling the module drops all of it.
 */
#include "editor/interaction/GestureKitInputModule.h"

#include <algorithm>

namespace Tarvanic::Orivale::Interaction {

std::string GestureKitInputModule::ToString() const {
    return "Input: Touch\n" + InputModule::ToString();
}

void GestureKitInputModule::Process() {
    // A copy, because a click may switch this module off.
    for (const auto touches = dummies; const auto& [id, touch] : touches) {
        bool pressed = false;
        bool released = false;
        Pointer& pointer = GetGestureKitPointerEventData(touch, pressed, released);
        // Press and release are handed over in two calls with one flag each, so that the move from
        // the press position to the current one fits in between. A touch that came down at (100,
        // 100) and is at (140, 100) by now presses at the first point and is released or moved at
        // the second.
        ProcessTouchPress(pointer, pressed, false);
        // A touch pressed where it came down; then it moves to where it is now.
        if (pressed) MoveTo(pointer, touch.position, false);
        ProcessTouchPress(pointer, false, released);
        if (released) {
            RemovePointer(id);
        } else {
            ProcessMove(pointer);
        }
        // A handler has switched the module off; the lists are left to `OnDisable`, which clears
        // the same four containers.
        if (!IsEnabled()) return;
    }
    // Ended touches stay in `dummies` until here, because the loop has to see them once more to
    // release their pointers.
    for (const int id : endedDummieIDs) dummies.erase(id);
    beganDummieIDs.clear();
    endedDummieIDs.clear();
    m_PressPositions.clear();
}

void GestureKitInputModule::OnEnable() {
    Kiln::TouchManager& manager = Kiln::TouchManager::Instance();
    manager.TouchesBegan.Subscribe(*this, &GestureKitInputModule::touchesBeganHandler);
    manager.TouchesEnded.Subscribe(*this, &GestureKitInputModule::touchesEndedHandler);
    manager.TouchesMoved.Subscribe(*this, &GestureKitInputModule::touchesMovedHandler);
    manager.TouchesCancelled.Subscribe(*this, &GestureKitInputModule::touchesCancelledHandler);
}

void GestureKitInputModule::OnDisable() {
    Kiln::TouchManager& manager = Kiln::TouchManager::Instance();
    manager.TouchesBegan.Unsubscribe(*this);
    manager.TouchesEnded.Unsubscribe(*this);
    manager.TouchesMoved.Unsubscribe(*this);
    manager.TouchesCancelled.Unsubscribe(*this);

    // The end of these touches will not be heard; kept, they would press again when the module comes back.
    dummies.clear();
    beganDummieIDs.clear();
    endedDummieIDs.clear();
    m_PressPositions.clear();
}

void GestureKitInputModule::touchesBeganHandler(Touches touches) {
    for (const Kiln::TouchPoint& touch : touches) {
        updateDummy(touch);
        beganDummieIDs.push_back(touch.id);
        m_PressPositions[touch.id] = touch.position;
    }
}

void GestureKitInputModule::touchesMovedHandler(Touches touches) {
    for (const Kiln::TouchPoint& touch : touches) {
        if (!dummies.contains(touch.id)) return;
        updateDummy(touch);
    }
}

void GestureKitInputModule::touchesEndedHandler(Touches touches) {
    for (const Kiln::TouchPoint& touch : touches) {
        if (!dummies.contains(touch.id)) return;
        // Only noted, not removed: a tap that begins and ends between two `Process` calls still
        // gets its press and its release.
        endedDummieIDs.push_back(touch.id);
    }
}

Kiln::InputModule::Pointer& GestureKitInputModule::GetGestureKitPointerEventData(const Kiln::TouchPoint& touch,
                                                                                 bool& pressed, bool& released) {
    // A touch without a pointer counts as pressed even if its beginning is not in the list, so a
    // release is not sent for a pointer that was never pressed.
    pressed = !HasPointer(touch.id) || std::ranges::count(beganDummieIDs, touch.id) > 0;
    released = std::ranges::count(endedDummieIDs, touch.id) > 0;
    Pointer& pointer = PointerData(touch.id);
    const auto pressedAt = m_PressPositions.find(touch.id);
    MoveTo(pointer, pressed && pressedAt != m_PressPositions.end() ? pressedAt->second : touch.position, pressed);
    return pointer;
}

void GestureKitInputModule::ProcessTouchPress(Pointer& pointer, bool pressed, bool released) {
    if (pressed) ProcessPress(pointer);
    if (released) {
        ProcessMove(pointer);  // on a slow frame the last movement arrives together with the release
        ProcessRelease(pointer);
    }
}

}  // namespace Tarvanic::Orivale::Interaction
