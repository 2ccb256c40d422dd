/*
 * Runs the canvas input of a frame and holds the one selected control. Each pass picks the input
 * module, lets it deal with presses and drags, then sends wheel turns, and last compares what lies
 * under the mouse with what lay there before. Presses therefore act on the canvas before hovering
 * is worked out. The state is shared by all these functions, and a change of selection may come
 * from within a handler that they call.
 */
#include "engine/canvas/events/EventSystem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace Kiln::EventSystem {
namespace {

constexpr float kDefaultDragThreshold = 10;

struct State {
    State() {
        // Loading a scene puts the threshold back to its default, so a scene that wants another
        // one sets it after that.
        Scenes::Loaded().Subscribe(fallback, [this](const std::string&) { dragThreshold = kDefaultDragThreshold; });
    }

    StandardInputModule fallback;
    std::vector<Ref<InputModule>> modules;
    Ref<InputModule> active;
    Ref<Selectable> selected;
    Ref<SceneObject> underMouse;
    std::optional<std::pair<uint64_t, Vector2>> followedFrom;
    float dragThreshold = kDefaultDragThreshold;
};
Static<State> s_State;

InputModule* WantedModule() {
    std::erase_if(s_State->modules, [](const Ref<InputModule>& module) { return !module; });
    if (s_State->modules.empty()) return &s_State->fallback;
    // The standard module serves only an empty list. When modules are registered but none is
    // enabled, the result is null and no presses are processed.
    const auto found = std::ranges::find_if(s_State->modules, &InputModule::IsActiveAndEnabled);
    return found == s_State->modules.end() ? nullptr : found->Get();
}

SceneObject* ObjectAt(Vector2 position) {
    const Graphic* hit = CanvasSystem::HitTest(position);
    return hit ? &hit->Object() : nullptr;
}

void FollowMouse() {
    SceneObject* object = nullptr;
    if (Input::IsMouseInside()) {
        // What lies under a still mouse changes only with what the canvases are laid out from, as a list scrolls.
        const std::pair laidOutFrom{Redraw::Repaints(), Screen::Size()};
        // Skips the hit test only when there are no events and neither the repaint count nor the
        // screen size has changed.
        if (Input::Events().empty() && s_State->followedFrom == laidOutFrom) return;
        s_State->followedFrom = laidOutFrom;
        const Vector2 position = Input::PointerPosition();
        if (Input::LayerAt(position) == InputLayer::Canvas) object = FindHandler<HoverHandler>(ObjectAt(position));
    }
    if (s_State->underMouse == object) return;
    // The new object is stored before the old one is told, and leaving is reported before
    // entering.
    SendTo(std::exchange(s_State->underMouse, object), &HoverHandler::OnHover, false);
    SendTo(object, &HoverHandler::OnHover, true);
}

void TurnWheels() {
    for (const InputEvent& input : Input::Events()) {
        if (input.type != InputEvent::Type::Wheel || input.layer != InputLayer::Canvas) continue;
        // Each turn is aimed at its own event's position, not at where the pointer is at the end
        // of the frame.
        PointerEvent event{
            .isMouse = true, .position = input.position, .wheel = input.wheel, .target = ObjectAt(input.position)};
        SendTo(FindHandler<WheelHandler>(event.target), &WheelHandler::OnWheel, event);
    }
}

}  // namespace

Selectable* Selected() {
    return s_State->selected;
}

void Select(Selectable* control) {
    if (s_State->selected == control) return;
    // The new selection is in place before the old control hears of its loss, so a handler that
    // asks for the selection sees the new one.
    if (Selectable* previous = std::exchange(s_State->selected, control)) Guarded([&] { previous->OnSelect(false); });
    // The old control's handler may have selected something else meanwhile; then this control is
    // not told that it is selected.
    if (control && s_State->selected == control) Guarded([&] { control->OnSelect(true); });
}

float DragThreshold() {
    return s_State->dragThreshold;
}

void SetDragThreshold(float pixels) {
    s_State->dragThreshold = pixels;
}

bool IsOverInterface(Vector2 screenPosition) {
    return CanvasSystem::HitTest(screenPosition) != nullptr;
}

void Process() {
    if (InputModule* wanted = WantedModule(); s_State->active != wanted) {
        // The old module ends its presses before the new one processes anything.
        if (InputModule* previous = std::exchange(s_State->active, wanted)) previous->DeactivateModule();
    }
    if (s_State->active) s_State->active->Process();
    TurnWheels();
    FollowMouse();
}

void Add(InputModule& module) {
    s_State->modules.emplace_back(module);
}

}  // namespace Kiln::EventSystem
