#pragma once

#include <utility>

#include "engine/core/Redraw.h"

namespace Kiln {

/// A plain value that the cameras' picture depends on. It reads like the value, and assigning a different one asks
/// for the picture to be drawn anew, so no frame loop has to look at it to know.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(T value) : m_Value(std::move(value)) {}  // NOLINT(google-explicit-constructor): reads as the value

    Watched& operator=(T value) {
        if (!(value == m_Value)) {
            m_Value = std::move(value);
            RequestRedraw();
        }
        return *this;
    }

    operator const T&() const { return m_Value; }  // NOLINT(google-explicit-constructor)
    const T& Get() const { return m_Value; }
    const T* operator->() const { return &m_Value; }

    /// Changes part of the value, as in `settings.Modify([](auto& s) { s.radius = 2; })`.
    template <class Change>
    void Modify(Change&& change) {
        T value = m_Value;
        std::forward<Change>(change)(value);
        *this = std::move(value);
    }

private:
    T m_Value{};
};

}  // namespace Kiln
