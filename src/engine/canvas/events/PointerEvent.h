#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kiln {

/// One press, from its start to its release, or a turn of the wheel. Positions are pixels from the bottom left.
struct PointerEvent {
    int pointer = 0;
    bool isMouse = false;
    Vector2 position{};
    Vector2 pressPosition{};
    /// Since the last event of this press; for the beginning of a drag, since the press.
    Vector2 delta{};
    /// In notches.
    Vector2 wheel{};
    /// The object whose graphic was hit.
    Ref<SceneObject> target;
    /// 2 for the second of two quick presses on one object, and so on.
    int clickCount = 0;
    bool isDragging = false;
    /// A handler of a potential drag clears this to have the drag begin with the first move.
    bool useDragThreshold = true;
};

// Each kind of event goes to the nearest object, from the one that was hit upwards, that has an enabled component with
// its interface, and there to all of them.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    /// Also when another object's drag takes the press away.
    virtual void OnPointerUp(PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press was released on the object on which it began, and did not turn into another object's drag.
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnPotentialDrag(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// Another object's drag ended over this one.
    virtual void OnDrop(PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

class HoverHandler {
public:
    virtual void OnHover(bool isOver) = 0;

protected:
    ~HoverHandler() = default;
};

/// Calls `method` on each enabled component of `object` that has the interface.
template <class Handler, class... Parameters, class... Args>
void SendTo(SceneObject* object, void (Handler::*method)(Parameters...), Args&&... args) {
    if (!object) return;
    for (Component* component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(args...); });
    }
}

/// The nearest object, from `object` upwards, that has an enabled component with the interface.
template <class Handler>
SceneObject* FindHandler(const SceneObject* object) {
    for (const Transform* next = object ? &object->Transform() : nullptr; next; next = next->Parent()) {
        for (const auto& component : next->Object().Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return &next->Object();
        }
    }
    return nullptr;
}

}  // namespace Kiln
