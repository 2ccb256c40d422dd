/*
 * Follows each pointer from press to release and sends the matching events to the objects that
 * take them. A press looks up its click, press and drag handlers once and keeps them in the
 * pointer's record; moves and the release then use these, wherever the pointer has gone. The
 * position must be updated before a press, move or release is processed, since all three read the
 * object under the pointer from the record. The standard module feeds this from the frame's canvas
 * events and follows one pointer at a time.
 */
#include "engine/canvas/events/InputModule.h"

#include <utility>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Kiln {
namespace {

constexpr double kMultiClickSeconds = 0.3;

/// Every press is a new pointer, so repeated presses are counted across pointers.
struct LastPress {
    Ref<SceneObject> object;
    double time = 0;
    int count = 0;
};
Static<LastPress> s_LastPress;

int CountPress(SceneObject* object) {
    // Each press is measured from the one before, not from the first: presses on one object at 0,
    // 0.2 and 0.4 seconds count 1, 2 and 3, and one at 0.8 starts again at 1.
    const double now = Time::UnscaledNow();
    const bool repeats = object == s_LastPress->object && now - s_LastPress->time < kMultiClickSeconds;
    *s_LastPress = {object, now, repeats ? s_LastPress->count + 1 : 1};
    return s_LastPress->count;
}

bool IsPastThreshold(const PointerEvent& event) {
    return !event.useDragThreshold ||
           glm::distance(event.pressPosition, event.position) >= EventSystem::DragThreshold();
}

}  // namespace

void InputModule::OnCreate() {
    EventSystem::Add(*this);
}

void InputModule::DeactivateModule() {
    // The records are taken out of the map first, so it is already empty while the handlers run.
    for (auto& [id, pointer] : std::exchange(m_Pointers, {})) {
        // Without a click handler the release sends no click, but a running drag still gets its
        // drop and its end.
        pointer.clicked = nullptr;
        ProcessRelease(pointer);
    }
    EventSystem::Select(nullptr);
}

std::string InputModule::ToString() const {
    const auto nameOf = [](const SceneObject* object) { return object ? object->Name() : "none"; };
    std::string text;
    for (const auto& [id, pointer] : m_Pointers) {
        text += fmt::format("[{}, position: ({}, {})  over: {}  pressed: {}  dragged: {}]\n", id,
                            pointer.event.position.x, pointer.event.position.y, nameOf(pointer.over),
                            nameOf(pointer.pressed), nameOf(pointer.dragged));
    }
    return text;
}

InputModule::Pointer& InputModule::PointerData(int id) {
    Pointer& pointer = m_Pointers[id];
    pointer.event.pointer = id;
    return pointer;
}

void InputModule::MoveTo(Pointer& pointer, Vector2 position, bool justPressed) {
    // A new record still holds the default position, so a difference from it would be a false
    // jump.
    pointer.event.delta = justPressed ? Vector2{} : position - pointer.event.position;
    pointer.event.position = position;
    const Graphic* hit = CanvasSystem::HitTest(position);
    pointer.over = hit ? &hit->Object() : nullptr;
}

void InputModule::Hover(Pointer& pointer, SceneObject* object) {
    if (pointer.event.isMouse || pointer.hovered == object) return;  // the event system follows the mouse itself
    SendTo(std::exchange(pointer.hovered, object), &HoverHandler::OnHover, false);
    SendTo(object, &HoverHandler::OnHover, true);
}

void InputModule::ProcessPress(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.target = pointer.over;
    event.isMouse = Input::IsMouseInside();

    const Selectable* selected = EventSystem::Selected();
    // The selection survives only a press whose nearest control is the selected one, such as a
    // press on a child graphic of it. It is cleared before the press is sent, so the old control
    // is finished by then.
    if (selected && FindHandler<Selectable>(pointer.over) != &selected->Object()) EventSystem::Select(nullptr);
    Hover(pointer, FindHandler<HoverHandler>(pointer.over));

    pointer.clicked = FindHandler<ClickHandler>(pointer.over);
    pointer.pressed = FindHandler<PressHandler>(pointer.over);
    // An object that only takes clicks still counts as pressed, which gives the click count an
    // object to compare.
    if (!pointer.pressed) pointer.pressed = pointer.clicked;
    // A slider inside a clickable panel keeps the press to itself.
    if (pointer.pressed.Get() != pointer.clicked.Get() && pointer.clicked &&
        pointer.pressed->Transform().IsWithin(pointer.clicked->Transform())) {
        // The inner object has the press, so the outer one must not get a click at the release.
        pointer.clicked = nullptr;
    }
    // Counted before the press is sent, because handlers read it there to tell a double click.
    event.clickCount = CountPress(pointer.pressed);
    SendTo(pointer.pressed, &PressHandler::OnPointerDown, event);

    // Looked up only after the press was handled, so a component that the handler enabled or
    // disabled is taken into account.
    pointer.dragged = FindHandler<DragHandler>(pointer.over);
    SendTo(pointer.dragged, &DragHandler::OnPotentialDrag, event);
}

void InputModule::ProcessMove(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    Hover(pointer, FindHandler<HoverHandler>(pointer.over));
    if (!pointer.dragged || event.delta == Vector2{}) return;

    if (!event.isDragging) {
        if (!IsPastThreshold(event)) return;
        event.isDragging = true;
        // The first drag event makes up for the moves held back. With a threshold of 10, a press
        // at x 100 that moves to 104 and then 112 begins with a delta of 12, not 8.
        event.delta = event.position - event.pressPosition;
        // A drag by another object ends the press and its click. When one object has both, it
        // keeps them, and a release over it still clicks.
        if (pointer.pressed.Get() != pointer.dragged.Get()) {
            pointer.clicked = nullptr;
            SendTo(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        SendTo(pointer.dragged, &DragHandler::OnBeginDrag, event);
    }
    SendTo(pointer.dragged, &DragHandler::OnDrag, event);
}

void InputModule::ProcessRelease(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    SendTo(pointer.pressed, &PressHandler::OnPointerUp, event);
    // The handler is looked up again under the release, so letting go elsewhere gives no click. A
    // drop is sent only when there was no click, and both come before the end of the drag.
    if (pointer.clicked && pointer.clicked == FindHandler<ClickHandler>(pointer.over)) {
        SendTo(pointer.clicked, &ClickHandler::OnPointerClick, event);
    } else if (event.isDragging) {
        SendTo(FindHandler<DropHandler>(pointer.over), &DropHandler::OnDrop, event);
    }
    if (event.isDragging) SendTo(pointer.dragged, &DragHandler::OnEndDrag, event);
    Hover(pointer, nullptr);
}

void StandardInputModule::Process() {
    for (const InputEvent& event : Input::Events()) {
        if (event.pointer != InputEvent::kHover && event.layer == InputLayer::Canvas) Handle(event);
        // Handled in the order of the events, so a press on the scene does not clear a selection
        // made by a later press on the canvas.
        if (event.type == InputEvent::Type::PointerDown && event.layer == InputLayer::Scene)
            EventSystem::Select(nullptr);
    }
}

void StandardInputModule::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    const bool isDown = event.type == Type::PointerDown;
    // While one pointer is held, further presses are ignored, and so are the moves and releases of
    // pointers that have no record.
    if (isDown ? HasPointer(m_Pointer) : !HasPointer(event.pointer)) return;

    m_Pointer = event.pointer;
    Pointer& pointer = PointerData(m_Pointer);
    MoveTo(pointer, event.position, isDown);
    if (isDown) {
        ProcessPress(pointer);
    } else if (event.type == Type::PointerMove) {
        ProcessMove(pointer);
    } else {
        // A cancelled press is released like any other, but without its click.
        if (event.type == Type::PointerCancel) pointer.clicked = nullptr;
        ProcessRelease(pointer);
        // This lets the next press in, and gives it a fresh record without the old drag state.
        RemovePointer(m_Pointer);
    }
}

}  // namespace Kiln
