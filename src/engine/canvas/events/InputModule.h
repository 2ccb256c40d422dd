#pragma once

#include <map>
#include <string>

#include "engine/canvas/events/PointerEvent.h"

namespace Kiln {

struct InputEvent;

/// Feeds the event system, which uses the scene's first enabled module, or a standard one in a scene that has none. A
/// subclass says where the pointers come from; this class turns their presses and movements into events.
class InputModule : public Component {
public:
    /// Once a frame while this is the active module.
    virtual void Process() = 0;
    /// Another module takes over: every press ends without a click, and the selection is cleared.
    virtual void DeactivateModule();
    /// One line for each pointer.
    virtual std::string ToString() const;

protected:
    struct Pointer {
        PointerEvent event;
        /// The object under the pointer, and the handlers that its press has found.
        Ref<SceneObject> over;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
    };

    /// The record of a pointer, made when it is missing.
    Pointer& PointerData(int id);
    bool HasPointer(int id) const { return m_Pointers.contains(id); }
    void RemovePointer(int id) { m_Pointers.erase(id); }

    /// Sets the position and the delta, and finds what lies there. A pointer that has just gone down has no delta.
    static void MoveTo(Pointer& pointer, Vector2 position, bool justPressed);
    static void ProcessPress(Pointer& pointer);
    static void ProcessMove(Pointer& pointer);
    static void ProcessRelease(Pointer& pointer);

private:
    void OnCreate() override;

    static void Hover(Pointer& pointer, SceneObject* object);

    std::map<int, Pointer> m_Pointers;
};

/// Takes the fingers and the mouse from the platform's events, one pointer at a time.
class StandardInputModule final : public InputModule {
public:
    void Process() override;

private:
    void Handle(const InputEvent& event);

    int m_Pointer = -1;
};

}  // namespace Kiln
