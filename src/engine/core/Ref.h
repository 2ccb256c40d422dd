#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Kiln {

namespace Detail {

/// Names one life of one target: slots are reused, ids never.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t id = ~0U;
};

/// The id of the living target in each slot. Slot 0 is never given out, so an empty identity is never alive.
extern const std::uint32_t* g_LivingIds;

inline bool IsAlive(Identity identity) {
    return g_LivingIds[identity.slot] == identity.id;
}

[[noreturn]] void ThrowEmptyRef();

}  // namespace Detail

/// The base of everything that a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Positive, and unique in the process.
    int InstanceId() const { return static_cast<int>(m_Identity.id); }
    /// False once it has been destroyed. A destroyed scene object's memory lasts until the end of the frame.
    bool IsAlive() const { return Detail::IsAlive(m_Identity); }

protected:
    Referable();
    ~Referable() { Expire(); }

    /// Empties every `Ref` to this, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    Detail::Identity m_Identity;
};

/// A weak handle that reads as empty once its target is destroyed. It converts to and from `T*`, and holding one needs
/// only a declaration of `T`. Using an empty handle throws `std::logic_error`, which the frame loop logs.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (target) m_Identity = static_cast<const Referable*>(target)->m_Identity;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Identity(other.m_Identity) {}

    T* Get() const { return Detail::IsAlive(m_Identity) ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!Detail::IsAlive(m_Identity)) [[unlikely]]
            Detail::ThrowEmptyRef();
        return *m_Target;
    }
    T* operator->() const { return &**this; }

private:
    template <class U>
    friend class Ref;

    T* m_Target = nullptr;
    Detail::Identity m_Identity;
};

}  // namespace Kiln
