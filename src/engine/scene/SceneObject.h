#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Kiln {

class Component;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene that carries components. Made by `CreateObject`, ended by `Destroy`.
class SceneObject final : public Referable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    Kiln::Transform& Transform() const { return m_Transform; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// True when this object and all its ancestors are active.
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    /// The component wakes at once, unless the object is inactive or a `BuildScope` is open.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(std::make_unique<T>(std::forward<Args>(args)...))));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// In the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// Whether one of its components shows in the cameras' picture (`Component::ShowsInPicture`).
    bool IsInPicture() const;

    /// The first component that is a `T`, enabled or not. `T` may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    /// Searches this object, whether it is active or not, and then its descendants in tree order.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = nullptr;
        m_Transform.Walk([&](const Kiln::Transform& next) {
            if (match || !Covers(search, next.Object())) return false;
            match = next.Object().GetComponent<T>();
            return !match;
        });
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        m_Transform.Walk([&](const Kiln::Transform& next) {
            if (!Covers(search, next.Object())) return false;
            next.Object().Collect(matches);
            return true;
        });
        return matches;
    }
    /// Searches this object and then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const Kiln::Transform* next = &m_Transform; next; next = next->Parent()) {
            if (T* match = next->Object().GetComponent<T>()) return match;
        }
        return nullptr;
    }

private:
    friend class Kiln::Transform;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void Notify(void (Component::*callback)());

    bool Covers(Search search, const SceneObject& other) const {
        return search == Search::IncludeInactive || other.m_ActiveSelf || &other == this;
    }
    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    std::string m_Name;
    std::string m_Tag;
    mutable Kiln::Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    std::size_t m_WorldIndex = 0;
    int m_Layer = Layers::kDefault;
    bool m_ActiveSelf = true;
    bool m_Active = true;
    bool m_Persistent = false;
    bool m_Dying = false;
};

}  // namespace Kiln
