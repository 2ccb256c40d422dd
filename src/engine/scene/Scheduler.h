#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Kiln {

class Component;

/// A started routine, with the routines nested in it and what it is waiting for.
class RunningRoutine : public Referable {
public:
    enum class Moment { AfterUpdate, EndOfFrame };

    RunningRoutine(Component& owner, Routine routine);

    const Component* Owner() const { return m_Owner; }
    bool IsDue(Moment moment) const;
    /// Runs to the next wait or to the end.
    void Resume();
    /// Takes effect at the next wait when the routine is running at this moment.
    void Stop();

private:
    friend class Routine;

    /// All of these must hold for the routine to go on.
    struct Condition {
        Moment moment = Moment::AfterUpdate;
        int frame = 0;
        double time = 0;
        double realTime = 0;
        RoutineHandle other;
    };

    const Component* m_Owner;
    std::optional<Routine> m_Routine;
    Routine::Frame m_Innermost;
    std::optional<Condition> m_Waiting;
    bool m_Executing = false;
};

/// Runs the routines and timers of all components.
class Scheduler {
public:
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutines(RunningRoutine::Moment moment);

    /// A timer with a period repeats.
    void StartTimer(Component& owner, std::string name, float delay, std::optional<float> period,
                    std::function<void()> action);
    /// Without a name, all the owner's timers.
    void CancelTimers(const Component& owner, std::optional<std::string_view> name);
    bool HasTimer(const Component& owner, std::string_view name) const;
    void FireTimers();

    /// Frees what has ended. Nothing may be running.
    void Sweep();

private:
    struct Timer {
        Ref<Component> owner;  // empty once the timer is over
        std::string name;
        double due;
        std::optional<float> period;
        std::function<void()> action;
    };

    // Held by pointer and visited by index, because running one may start more.
    std::vector<std::unique_ptr<RunningRoutine>> m_Routines;
    std::vector<std::unique_ptr<Timer>> m_Timers;
};

}  // namespace Kiln
