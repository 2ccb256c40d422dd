#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Kiln {

/// A list of listeners, called in the order of subscription. A listener may subscribe, unsubscribe or destroy the event
/// itself; one that is added during a call is first called the next time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Listens until `owner` unsubscribes or is destroyed.
    void Subscribe(const Referable& owner, Handler handler) { Add({std::move(handler), owner, true}); }
    /// Listens with a member function of `owner`.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Subscribe(owner, Handler{std::bind_front(method, &owner)});
    }
    /// Listens for as long as the event exists.
    void Subscribe(Handler handler) { Add({std::move(handler), nullptr, false}); }

    /// Removes all the listeners of `owner`.
    void Unsubscribe(const Referable& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == &owner; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        for (const auto& listener : m_Listeners) {
            if (listener->IsListening()) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        for (const auto listeners = m_Listeners; const auto& listener : listeners) {
            if (listener->IsListening()) listener->handler(args...);
        }
    }

private:
    struct Listener {
        Handler handler;
        Ref<const Referable> owner;
        bool needsOwner;

        bool IsListening() const { return !needsOwner || owner; }
    };

    void Add(Listener listener) {
        RemoveIf([](const Listener& other) { return !other.IsListening(); });
        m_Listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(m_Listeners, [&](const std::shared_ptr<Listener>& listener) {
            if (!predicate(*listener)) return false;
            listener->owner = nullptr;  // silences it for a call that is under way
            listener->needsOwner = true;
            return true;
        });
    }

    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

}  // namespace Kiln
