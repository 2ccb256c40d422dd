/*
 * Steps coroutines and timers along with the frames. Awaiting one of the basic waits records a
 * condition in the running routine; `ResumeRoutines` picks those whose condition holds at the
 * given moment, and `Resume` runs each until it records another or ends. Timers are compared with
 * scaled time in `FireTimers`. Whatever ends is only marked, and stays in its list until `Sweep`.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Kiln {

Routine::Wait Routine::promise_type::await_transform(NextFrame) const {
    // A wait begun in frame 10 is due from frame 11, even if this frame's pass after the updates
    // is still to come.
    running->m_Waiting = {.frame = Time::FrameCount() + 1};
    return {};
}

Routine::Wait Routine::promise_type::await_transform(EndOfFrame) const {
    // The frame stays 0, so this can be due in the same frame.
    running->m_Waiting = {.moment = RunningRoutine::Moment::EndOfFrame};
    return {};
}

Routine::Wait Routine::promise_type::await_transform(Seconds seconds) const {
    // Both limits count: `Seconds{0}` still waits for the next frame.
    running->m_Waiting = {.frame = Time::FrameCount() + 1, .time = Time::Now() + seconds.value};
    return {};
}

Routine::Wait Routine::promise_type::await_transform(RealSeconds seconds) const {
    running->m_Waiting = {.frame = Time::FrameCount() + 1, .realTime = Time::Real() + seconds.value};
    return {};
}

Routine::Wait Routine::promise_type::await_transform(RoutineHandle other) const {
    // An empty handle records nothing and does not suspend. Otherwise the wait ends when the
    // handle reads as empty, whether the other routine finished or was stopped.
    if (other) running->m_Waiting = {.other = other};
    return {.isOver = !other};
}

void Routine::Nested::await_suspend(Frame caller) const noexcept {
    frame.promise().caller = caller;
    frame.promise().running = caller.promise().running;
    // Only notes the nested frame as innermost; the loop in `Resume` then enters it.
    frame.promise().running->m_Innermost = frame;
}

void Routine::Nested::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : m_Owner(&owner), m_Routine(std::move(routine)), m_Innermost(m_Routine->m_Frame) {
    // The coroutine is suspended at its start, so this is in place before its body reaches a wait,
    // which writes through the pointer.
    m_Innermost.promise().running = this;
}

bool RunningRoutine::IsDue(Moment moment) const {
    if (!IsAlive() || !m_Waiting) return false;
    const Condition& until = *m_Waiting;
    return moment == until.moment && Time::FrameCount() >= until.frame && Time::Now() >= until.time &&
           Time::Real() >= until.realTime && !until.other;
}

void RunningRoutine::Resume() {
    m_Waiting.reset();
    m_Executing = true;
    // Entering and leaving a nested routine both come back to this loop, so the stack does not grow with the nesting.
    while (!m_Waiting && m_Innermost) {
        const Routine::Frame frame = m_Innermost;
        frame.resume();
        // A finished nested routine hands over to its caller, where `await_resume` rethrows its
        // error. The outermost has no caller, so the loop ends.
        if (frame.done()) m_Innermost = frame.promise().caller;
    }
    // Cleared before the `Stop` below, which would otherwise leave the frame undestroyed.
    m_Executing = false;

    if (const std::exception_ptr error = m_Routine->m_Frame.promise().error) {
        Guarded([&] { std::rethrow_exception(error); });
    }
    if (!m_Innermost || !IsAlive()) Stop();
}

void RunningRoutine::Stop() {
    Expire();
    // A running frame cannot be destroyed, so `Resume` calls this again at the next wait. The
    // exchange empties the member before the frame dies, so a local's destructor that calls `Stop`
    // finds nothing to destroy twice.
    if (!m_Executing) std::exchange(m_Routine, std::nullopt);
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    // Listed before it runs, so that `StopRoutines` can reach it even during its first step.
    RunningRoutine& running = *m_Routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return running;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        if (m_Routines[i]->Owner() == &owner) m_Routines[i]->Stop();
    }
}

void Scheduler::ResumeRoutines(RunningRoutine::Moment moment) {
    // Chosen first, so that one which waits for this same moment again is not resumed twice.
    std::vector<RoutineHandle> due;
    for (const auto& routine : m_Routines) {
        if (routine->IsDue(moment)) due.emplace_back(*routine);
    }
    for (RunningRoutine* routine : due) {
        // Read afresh at each turn, since a routine resumed earlier in this loop may have stopped
        // this one.
        if (routine) routine->Resume();
    }
}

void Scheduler::StartTimer(Component& owner, std::string name, float delay, std::optional<float> period,
                           std::function<void()> action) {
    m_Timers.push_back(
        std::make_unique<Timer>(Timer{owner, std::move(name), Time::Now() + delay, period, std::move(action)}));
}

void Scheduler::CancelTimers(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& timer : m_Timers) {
        // Only the owner is cleared, because an action may cancel its own timer, and erasing that
        // would destroy the function while it runs.
        if (timer->owner == &owner && (!name || timer->name == *name)) timer->owner = nullptr;
    }
}

bool Scheduler::HasTimer(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(m_Timers,
                               [&](const auto& timer) { return timer->owner == &owner && timer->name == name; });
}

void Scheduler::FireTimers() {
    // The count is fixed first, so timers started by an action wait for the next call, even with
    // no delay.
    for (std::size_t i = 0, count = m_Timers.size(); i < count; ++i) {
        Timer& timer = *m_Timers[i];
        if (!timer.owner || Time::Now() < timer.due) continue;
        if (timer.period) {
            // With due 2.0 and period 0.5, firing at 2.1 gives 2.5, which keeps the rhythm. Firing
            // at 4.0 gives 4.0, so the missed calls shrink to one at the next pass.
            timer.due = std::max(timer.due + *timer.period, Time::Now());
        } else {
            // Ended before the action runs, so the action can start a timer of the same name and
            // `HasTimer` reports only that one.
            timer.owner = nullptr;
        }
        Guarded(timer.action);
    }
}

void Scheduler::Sweep() {
    std::erase_if(m_Routines, [](const auto& routine) { return !routine->IsAlive(); });
    std::erase_if(m_Timers, [](const auto& timer) { return !timer->owner; });
}

}  // namespace Kiln
