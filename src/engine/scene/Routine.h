#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace Kiln {

/// Resumes in the next frame, after the updates and before the late updates.
struct NextFrame {};
/// Resumes when the frame has been drawn, before it is shown.
struct EndOfFrame {};
/// Resumes like `NextFrame`, once this much scaled time has passed.
struct Seconds {
    float value;
};
/// Resumes like `NextFrame`, once this much real time has passed.
struct RealSeconds {
    float value;
};

class RunningRoutine;
/// A started routine. It reads as empty once the routine has ended or was stopped.
using RoutineHandle = Ref<RunningRoutine>;

/// Frame-stepped work, written as a coroutine and started by `Component::StartRoutine`. It can `co_await` the four
/// waits above, another `Routine` (which runs as a part of this one, exceptions included) or a `RoutineHandle`.
///
/// Take parameters by value, and do not write one as a lambda with captures: both would dangle after the first wait.
/// Stopping a routine runs the destructors of its locals.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    /// Awaits a nested routine.
    struct Nested {
        Frame frame;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame caller) const noexcept;
        void await_resume() const;
    };
    /// Suspends unless there is nothing to wait for.
    struct Wait : std::suspend_always {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait await_transform(NextFrame) const;
        Wait await_transform(EndOfFrame) const;
        Wait await_transform(Seconds seconds) const;
        Wait await_transform(RealSeconds seconds) const;
        Wait await_transform(RoutineHandle other) const;
        Nested await_transform(const Routine& nested) const { return {nested.m_Frame}; }
    };

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

}  // namespace Kiln
