/*
 * Gives a component its controls over its own running: being switched on or off, routines and
 * timers. The flags live in the component, but the work is passed to the world, whose scheduler
 * keeps each routine and timer with this component as its owner. Stopping or cancelling therefore
 * finds them by owner.
 */
#include "engine/scene/Component.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/scene/World.h"

namespace Kiln {

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    // The demangler allocates with malloc, hence `std::free`. It returns null on failure, and the
    // mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable{abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free};
    const std::string name = readable ? readable.get() : mangled;
    // Searching back from the first '<' keeps template arguments whole: "Kiln::Pool<Kiln::Mesh>"
    // gives "Pool<Kiln::Mesh>". Without a colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) == enabled) return;
    RequestRepaint();  // the canvases read the flag of one that is yet to be woken too
    // One that has yet to be created is waiting its turn, which this must not bring forward.
    if (m_Created) World::Get().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Dying) return {};
    if (!m_Object->IsActive()) {
        Log::Error("{}: StartRoutine: The object '{}' is inactive", TypeName(), Name());
        return {};
    }
    // Set before the start, because the routine already runs inside that call and may itself call
    // `StopAllRoutines`, which does nothing while this is false.
    m_UsedRoutines = true;
    return World::Get().Schedule().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    if (std::exchange(m_UsedRoutines, false)) World::Get().Schedule().StopRoutines(*this);
}

void Component::StartTimer(std::string name, float delay, std::function<void()> action) {
    World::Get().Schedule().StartTimer(*this, std::move(name), delay, std::nullopt, std::move(action));
}

void Component::StartRepeatingTimer(std::string name, float delay, float period, std::function<void()> action) {
    World::Get().Schedule().StartTimer(*this, std::move(name), delay, period, std::move(action));
}

void Component::CancelTimer(std::string_view name) {
    World::Get().Schedule().CancelTimers(*this, name);
}

void Component::CancelAllTimers() {
    World::Get().Schedule().CancelTimers(*this, std::nullopt);
}

bool Component::HasTimer(std::string_view name) const {
    return World::Get().Schedule().HasTimer(*this, name);
}

}  // namespace Kiln
