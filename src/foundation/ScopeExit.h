#pragma once

#include <utility>

/// Runs an action when its scope ends: by a return, by an exception, or because its routine was stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_Action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_Action(); }

private:
    Action m_Action;
};
