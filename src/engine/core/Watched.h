#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Redraw.h"

namespace Kiln {

/// A plain value that the cameras' picture, or the canvases, depend on. It reads like the value, and assigning a
/// different one asks for what it is drawn into anew, so no frame loop has to look at it to know: the scene, for a
/// value that only image effects read the effects over the scene as drawn, and for a value of the interface the
/// canvases, laid out again first where they measure it. A change made while a frame is drawn is that frame's own, and
/// asks for nothing, but for the canvases, which are laid out and painted before the frame is drawn.
template <class T, Redraw::Need kNeed = Redraw::Need::Scene>
class Watched {
public:
    using Value = T;

    Watched() = default;
    Watched(T value) : m_Value(std::move(value)) {}  // NOLINT(google-explicit-constructor): reads as the value
    Watched(const Watched&) = default;
    Watched(Watched&&) noexcept = default;
    ~Watched() = default;

    Watched& operator=(T value) {
        if (!(value == m_Value)) {
            m_Value = std::move(value);
            // The canvases are painted before the frame is drawn, so what changes meanwhile is the next one's.
            if (kNeed == Redraw::Need::Interface || kNeed == Redraw::Need::Layout || !Redraw::IsDrawing())
                Redraw::Request(kNeed);
        }
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.m_Value; }
    Watched& operator=(Watched&& other) noexcept { return *this = std::move(other.m_Value); }

    operator const T&() const { return m_Value; }  // NOLINT(google-explicit-constructor)
    const T& Get() const { return m_Value; }
    /// A watched pointer reaches through to what it points to, which is not watched; any other value is read.
    auto operator->() const {
        if constexpr (requires { m_Value.get(); }) {
            return m_Value.get();
        } else {
            return &m_Value;
        }
    }
    /// What a watched pointer or optional holds.
    decltype(auto) operator*() const
        requires requires(const T& value) { *value; }
    {
        return *m_Value;
    }
    explicit operator bool() const
        requires(!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(m_Value);
    }

    /// Changes part of the value, as in `settings.Modify([](auto& s) { s.radius = 2; })`.
    template <class Change>
    void Modify(Change&& change) {
        T value = m_Value;
        std::forward<Change>(change)(value);
        *this = std::move(value);
    }

    /// For an editor that writes through the address, as the developer inspector does. It asks for the frame itself.
    T& Unwatched() { return m_Value; }

private:
    T m_Value{};
};

/// A parameter that only an image effect reads.
template <class T>
using EffectParameter = Watched<T, Redraw::Need::Effects>;

/// A value that only the canvases paint.
template <class T>
using PaintedValue = Watched<T, Redraw::Need::Interface>;

/// A value that the canvases paint and that a layout source measures, so that a change moves what is laid out by it.
template <class T>
using MeasuredValue = Watched<T, Redraw::Need::Layout>;

/// The value that a field holds, watched or not.
template <class T>
struct UnwatchedType {
    using type = T;
};
template <class T, Redraw::Need kNeed>
struct UnwatchedType<Watched<T, kNeed>> {
    using type = T;
};
template <class T>
using Unwatched = typename UnwatchedType<T>::type;

}  // namespace Kiln
