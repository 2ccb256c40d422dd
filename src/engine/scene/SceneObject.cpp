/*
 * Carries changes of a scene object's layer, activity and components to whoever depends on them:
 * the redraw requests, the world and the components themselves.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Redraw.h"
#include "engine/scene/World.h"

namespace Kiln {

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

// Defined here because the header only declares `Component`, and destroying the owned components
// needs the whole class.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32);
    if (std::exchange(m_Layer, layer) == layer) return;
    if (IsInPicture()) RequestRedraw();
    Notify(&Component::OnLayerChanged);
}

bool SceneObject::IsInPicture() const {
    // Counts disabled components too.
    return std::ranges::any_of(m_Components, [](const auto& component) { return component->ShowsInPicture(); });
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf != active) RequestRepaint();
    if (std::exchange(m_ActiveSelf, active) != active && !m_Dying) World::Get().RefreshActivity(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    RequestRepaint();  // a canvas's parts, though the component is off
    // Must be set before `Adopt`, which may wake the component, whose callbacks use `Object()`.
    added.m_Object = this;
    added.m_Dying = m_Dying;
    if (IsAlive()) {
        World::Get().Adopt(added);
    } else {
        // On an object that has ended, the component is still stored, so the returned reference is
        // valid, but it is never handed to the world.
        added.Expire();
    }
    return added;
}

void SceneObject::Notify(void (Component::*callback)()) {
    if (m_Dying) return;
    // By index, because the callback may add a component.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        if (m_Components[i]->m_Created) (*m_Components[i].*callback)();
    }
}

}  // namespace Kiln
