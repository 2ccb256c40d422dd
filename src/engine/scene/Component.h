#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Redraw.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Kiln {

/// A behaviour attached to a scene object. The constructor must not touch the scene: `Object()` is set after it.
///
/// Overriding a callback replaces the base class's step. A per-frame callback that is not overridden costs nothing.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_Object; }
    Kiln::Transform& Transform() const { return m_Object->Transform(); }
    const std::string& Name() const { return m_Object->Name(); }
    /// The name of the most derived class, without its namespace.
    std::string TypeName() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_Running; }

    template <class T>
    T* GetComponent() const {
        return m_Object->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It is stopped when the object is deactivated or the component destroyed,
    /// but not when the component is disabled. On an inactive object this logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of scaled time. Timers go on while the component is disabled or inactive,
    /// and end with it.
    void StartTimer(std::string name, float delay, std::function<void()> action);
    /// Calls `action` after `delay` seconds and then every `period`, at most once a frame.
    void StartRepeatingTimer(std::string name, float delay, float period, std::function<void()> action);
    /// Cancels every timer of this component that has this name.
    void CancelTimer(std::string_view name);
    void CancelAllTimers();
    bool HasTimer(std::string_view name) const;

    /// Components with a lower index are created and updated earlier.
    virtual int ExecutionOrder() const { return 0; }
    /// Whether the cameras' picture can change when this component is enabled or disabled or its object moves.
    /// Renderers, cameras, lights and image effects say so; so must anything else that draws into the picture or
    /// changes how it is drawn (through a camera's events, say). Everything else changes only what the picture is
    /// covered with, which costs no redraw of the cameras.
    virtual bool ShowsInPicture() const { return false; }
    /// For one that shows in the picture, what its being enabled or disabled needs drawn again.
    virtual Redraw::Need NeedWhenSwitched() const { return Redraw::Need::Scene; }

private:
    friend class Kiln::Transform;
    friend class SceneObject;
    friend class World;

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update that the component is enabled for.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() { m_IdlePhases |= kUpdate; }
    virtual void OnLateUpdate() { m_IdlePhases |= kLateUpdate; }
    /// When the frame has been drawn, before it is shown.
    virtual void OnEndOfFrame() { m_IdlePhases |= kEndOfFrame; }
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. References to everything that dies with it are still valid.
    virtual void OnDestroy() {}
    /// These two reach every created component on an active object, enabled or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The world pose has changed for the first time since it was last read. Only take note of it here.
    virtual void OnTransformChanged() {}
    /// This object, not an ancestor, was given another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved in the order.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    enum Phase : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kEndOfFrame = 4 };

    SceneObject* m_Object = nullptr;
    std::uint8_t m_IdlePhases = 0;    // found not to be overridden
    std::uint8_t m_ListedPhases = 0;  // has an entry in the world's list
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_HadFirstFrame = false;
    bool m_Dying = false;
    bool m_UsedRoutines = false;
};

}  // namespace Kiln
