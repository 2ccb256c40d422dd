#pragma once

#include <optional>
#include <utility>

namespace Kiln {

/// Returns every `Static` to its initial value, the most recently first-used first. The application does this as it
/// ends, while its GL context is still alive.
void ResetStatics();

namespace Detail {
void RegisterStatic(void* variable, void (*reset)(void*));
}

/// A global that lasts for one run of the application instead of the whole process. It is made on first use.
///
///     Kiln::Static<std::vector<int>> s_Ids;          // s_Ids->push_back(1);
///     Kiln::Static<float> s_Limit{0.5F};             // *s_Limit = 1;
template <class T>
class Static {
public:
    constexpr Static() : m_Create([](Static& self) { self.m_Value.emplace(); }) {}
    constexpr explicit Static(T initial)
        : m_Create([](Static& self) { self.m_Value.emplace(*self.m_Initial); }), m_Initial(std::move(initial)) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!m_Value) [[unlikely]] {
            m_Create(*this);
            Detail::RegisterStatic(this, [](void* self) { static_cast<Static*>(self)->m_Value.reset(); });
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

private:
    void (*m_Create)(Static&);  // chosen by the constructor, so that T is copied only if it has an initial value
    std::optional<T> m_Initial;
    std::optional<T> m_Value;
};

}  // namespace Kiln
