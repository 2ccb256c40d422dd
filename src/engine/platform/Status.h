#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Kiln {

/// The outcome of an operation on the outside world: success, or the reason for the failure in words fit for a user.
class [[nodiscard]] Status {
public:
    static Status Ok() { return {}; }
    static Status Failure(std::string reason) {
        Status status;
        status.m_Reason = std::move(reason);
        return status;
    }

    explicit operator bool() const { return !m_Reason; }
    /// Empty on success.
    std::string Reason() const { return m_Reason.value_or(""); }

private:
    Status() = default;

    std::optional<std::string> m_Reason;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    Result(const Status& failure) : m_Reason(failure.Reason()) {}

    explicit operator bool() const { return m_Value.has_value(); }
    T& operator*() & { return m_Value.value(); }
    const T& operator*() const& { return m_Value.value(); }
    T operator*() && { return std::move(m_Value).value(); }
    T* operator->() { return &m_Value.value(); }
    const T* operator->() const { return &m_Value.value(); }
    /// Empty on success.
    const std::string& Reason() const { return m_Reason; }

private:
    std::optional<T> m_Value;
    std::string m_Reason;
};

}  // namespace Kiln
