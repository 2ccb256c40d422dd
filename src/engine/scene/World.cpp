/*
 * Keeps the scene's objects and decides when each component callback runs. Reconcile compares a
 * component's flags with its running state, and components that it enables join the lists that
 * Update, LateUpdate and EndOfFrame go through. Destruction has stages: doomed entries wait for
 * DestroyDoomed, dying ones get their last callbacks, and dead ones keep their memory until
 * FreeDead, so code still running inside them stays valid. Callbacks may re-enter nearly
 * everything here, so flags change before a callback and pending lists are moved out before they
 * are walked.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"

namespace Kiln {
namespace {

Static<World> s_World;

// The instance id breaks ties and makes the order repeatable: (0, 7) runs before (0, 9), and both
// run before (1, 3).
bool RunsEarlier(const Component* a, const Component* b) {
    return std::pair{a->ExecutionOrder(), a->InstanceId()} < std::pair{b->ExecutionOrder(), b->InstanceId()};
}

/// Drops the destroyed components and puts the rest in execution order.
void SortByExecution(std::vector<Ref<Component>>& components) {
    // Nulls must go before the comparison below, which dereferences both sides.
    std::erase(components, nullptr);
    if (!std::ranges::is_sorted(components, RunsEarlier)) std::ranges::sort(components, RunsEarlier);
}

}  // namespace

World& World::Get() {
    return *s_World;
}

// A component that a timer enables is not updated in this pass, since Run skips whatever has had
// no first frame. LateUpdate gives it that, and then its late update in the same frame.
void World::Update() {
    RunFirstFrames();
    m_Scheduler.FireTimers();
    Run(m_Updates);
    m_Scheduler.ResumeRoutines(RunningRoutine::Moment::AfterUpdate);
}

void World::LateUpdate() {
    RunFirstFrames();
    Run(m_LateUpdates);
    DestroyDoomed();
}

void World::EndOfFrame() {
    Run(m_FrameEnds);
    m_Scheduler.ResumeRoutines(RunningRoutine::Moment::EndOfFrame);
}

void World::FinishFrame() {
    DestroyDoomed();
    // The request is cleared before the load runs, so a scene requested by the load itself waits
    // for the next FinishFrame instead of being lost.
    if (m_PendingLoad) std::exchange(m_PendingLoad, {})();
    FreeDead();
}

void World::FreeDead() {
    m_Scheduler.Sweep();
    // Moved out first, because a destructor may destroy more.
    while (!m_DeadComponents.empty() || !m_DeadObjects.empty()) {
        std::exchange(m_DeadComponents, {});
        std::exchange(m_DeadObjects, {});
    }
}

void World::Pause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Clear() {
    DestroyRoots(true);
    FreeDead();
}

void World::UnloadScene() {
    DestroyRoots(false);
    FreeDead();  // before the new scene asks for its own memory
}

SceneObject& World::Create(std::string name, Transform* parent) {
    SceneObject& object = *m_Objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    // Bury finds the object's slot by this index without a search.
    object.m_WorldIndex = m_Objects.size() - 1;
    object.Transform().SetParent(parent, Keep::LocalPose);
    return object;
}

void World::Adopt(Component& component) {
    // typeid reads the dynamic type, so the component must be fully constructed by now. Called
    // from a base constructor, this would file it under the base class.
    ClassList& list = m_Classes[typeid(component)];
    // The first call sets the threshold to 16. If a sweep leaves 40 members, the next one comes at
    // 96, so the cost per added component stays constant on average.
    if (list.members.size() >= list.sweepAt) {
        std::erase(list.members, nullptr);
        list.sweepAt = 2 * list.members.size() + 16;
    }
    list.members.emplace_back(component);
    Reconcile(component);
}

void World::CloseBuildScope() {
    // Only the outermost scope wakes the components, so a nested one leaves them waiting.
    if (--m_OpenBuildScopes > 0) return;
    Components waking = std::exchange(m_AwaitingWake, {});
    SortByExecution(waking);
    for (Component* component : waking) {
        if (component) Reconcile(*component);
    }
}

void World::RefreshActivity(SceneObject& root) {
    Components affected;
    root.Transform().Walk([&](const Transform& next) {
        SceneObject& object = next.Object();
        // Walk visits parents first, so the parent's flag is already up to date here.
        const bool active = object.m_ActiveSelf && (!next.Parent() || next.Parent()->Object().m_Active);
        // An unchanged flag ends the descent, because descendants depend on it and on their own
        // flags only. The components are merely collected here, as their callbacks could change
        // the tree during the walk.
        if (std::exchange(object.m_Active, active) == active) return false;
        for (const auto& component : object.m_Components) affected.emplace_back(*component);
        return true;
    });

    // Routines go first: one that an OnDisable starts by reactivating the object must survive.
    for (Component* component : affected) {
        if (component && !component->Object().m_Active) component->StopAllRoutines();
    }
    SortByExecution(affected);
    for (Component* component : affected) {
        if (component) Reconcile(*component);
    }
}

void World::Reconcile(Component& component) {
    // These are lambdas rather than stored values because OnCreate may disable, deactivate or
    // destroy the component, and the last check must see that.
    const auto mayWake = [&] { return component.Object().m_Active && !component.m_Dying; };
    const auto shouldRun = [&] { return mayWake() && component.m_Enabled; };

    if (component.m_Running) {
        if (!shouldRun()) Disable(component);
        return;
    }
    if (!mayWake()) return;
    if (m_OpenBuildScopes > 0) {
        m_AwaitingWake.emplace_back(component);
        return;
    }
    // A disabled component on an active object is still created, just not enabled. The flag is set
    // before the call, so a nested Reconcile cannot create it twice.
    if (!std::exchange(component.m_Created, true)) Guarded([&] { component.OnCreate(); });
    // OnCreate may already have enabled the component through a nested Reconcile, hence the second
    // look at m_Running.
    if (shouldRun() && !component.m_Running) Enable(component);
}

void World::Enable(Component& component) {
    RequestRepaint();
    if (component.ShowsInPicture()) Redraw::Request(component.NeedWhenSwitched());
    component.m_Running = true;
    if (!component.m_HadFirstFrame) m_AwaitingFirstFrame.emplace_back(component);
    for (PhaseList* list : {&m_Updates, &m_LateUpdates, &m_FrameEnds}) {
        // Disable leaves the lists alone, so a component switched off and on again may still be
        // listed and must not be added twice.
        if ((component.m_ListedPhases | component.m_IdlePhases) & list->phase) continue;
        component.m_ListedPhases |= list->phase;
        // Additions wait in joining, since Run may be iterating over members at this moment.
        list->joining.emplace_back(component);
    }
    Guarded([&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    RequestRepaint();
    if (component.ShowsInPicture()) Redraw::Request(component.NeedWhenSwitched());
    component.m_Running = false;
    Guarded([&] { component.OnDisable(); });
}

void World::RunFirstFrames() {
    // An OnFirstFrame can enable further components, which land in the emptied list and are served
    // by the next turn.
    while (!m_AwaitingFirstFrame.empty()) {
        Components starting = std::exchange(m_AwaitingFirstFrame, {});
        SortByExecution(starting);
        for (Component* component : starting) {
            // The order of the tests matters: a component that is not running keeps
            // m_HadFirstFrame false, so Enable queues it again later.
            if (!component || !component->m_Running || std::exchange(component->m_HadFirstFrame, true)) continue;
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void World::Run(PhaseList& list) {
    if (!list.joining.empty()) {
        list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        SortByExecution(list.members);
    }
    for (Component* component : list.members) {
        if (component && component->m_Running && component->m_HadFirstFrame) {
            Guarded([&] { (component->*list.callback)(); });
        }
    }
    // Stopped components leave only after the calls, when nothing iterates any more. Clearing the
    // phase bit lets Enable list them again.
    std::erase_if(list.members, [&](Component* component) {
        if (!component) return true;
        if (component->m_Running && !(component->m_IdlePhases & list.phase)) return false;
        component->m_ListedPhases &= ~list.phase;
        return true;
    });
}

// Disabled components on active objects are called too. Those that never had OnCreate, or have had
// OnDestroy already, are left out.
void World::Broadcast(const std::function<void(Component&)>& call) {
    const std::vector<Component*> all = FindComponents(Detail::Is<Component>, Search::ActiveOnly, ~std::size_t{0});
    Components receivers(all.begin(), all.end());
    SortByExecution(receivers);
    for (Component* component : receivers) {
        if (component && component->m_Created) Guarded([&] { call(*component); });
    }
}

void World::Retire(Component& component) {
    if (component.m_Running) Disable(component);
    component.StopAllRoutines();
    // OnDestroy runs only as the counterpart of an earlier OnCreate, and clearing the flag keeps
    // it from running twice.
    if (std::exchange(component.m_Created, false)) Guarded([&] { component.OnDestroy(); });
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.m_Dying, true)) return;
    Retire(component);
    component.Expire();

    auto& owned = component.Object().m_Components;
    // The slot is looked up after the callbacks, which may have added or removed components of the
    // same object and so moved the elements.
    const auto slot = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    m_DeadComponents.push_back(std::move(*slot));
    RequestRepaint();  // a canvas's parts, though the component was off
    owned.erase(slot);
}

void World::DestroyNow(SceneObject& root) {
    if (root.m_Dying) return;

    // The callbacks may add to the subtree, so it is gone over until nothing in it is new.
    std::vector<SceneObject*> dying;
    // With three objects, the first pass raises the count from 0 to 3 and the second finds nothing
    // new and ends the loop. If a callback adds a fourth, the second pass finds it and a third
    // confirms the end.
    for (std::size_t known = ~std::size_t{0}; known != dying.size();) {
        known = dying.size();
        std::vector<Component*> components;
        root.Transform().Walk([&](const Transform& next) {
            SceneObject& object = next.Object();
            // The visitor returns nothing, so the walk still descends below objects that are known
            // already and reaches children added to them.
            if (std::exchange(object.m_Dying, true)) return;
            dying.push_back(&object);
            for (const auto& component : object.m_Components) {
                if (!std::exchange(component->m_Dying, true)) components.push_back(component.get());
            }
        });
        // Every collected component is disabled before the first OnDestroy, so none of them is
        // still running when its neighbours go.
        for (Component* component : components) {
            if (component->m_Running) Disable(*component);
        }
        for (Component* component : components) Retire(*component);
    }

    Transform* parent = root.Transform().Parent();
    // SetParent would return at once for a dying object, so the link is cut directly.
    root.Transform().Relink(nullptr);
    for (SceneObject* object : dying) Bury(*object);
    if (parent) parent->Object().Notify(&Component::OnChildrenChanged);
}

void World::Bury(SceneObject& object) {
    RequestRepaint();
    for (const auto& component : object.m_Components) component->Expire();
    object.m_Transform.Expire();
    object.Expire();
    object.m_Active = false;

    const std::size_t index = object.m_WorldIndex;
    // Swapping with the last entry avoids shifting the rest. Of five objects, burying number 1
    // moves number 4 into its slot and corrects that index.
    std::swap(m_Objects[index], m_Objects.back());
    m_Objects[index]->m_WorldIndex = index;
    m_DeadObjects.push_back(std::move(m_Objects.back()));
    m_Objects.pop_back();
}

void World::DestroyDoomed() {
    // Callbacks may doom more, so this repeats until both lists stay empty. An entry whose target
    // has expired by its turn, such as a second request for it, is null and skipped.
    while (!m_DoomedComponents.empty() || !m_DoomedObjects.empty()) {
        for (Component* component : std::exchange(m_DoomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (SceneObject* object : std::exchange(m_DoomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void World::DestroyRoots(bool persistentToo) {
    const auto findRoots = [&](bool persistent) {
        const auto matches = [&](const SceneObject& object) {
            // Without persistentToo the search for persistent roots finds nothing, which ends the
            // loop below and spares them.
            return !object.Transform().Parent() && object.m_Persistent == persistent && (persistentToo || !persistent);
        };
        return FindObjects(matches, Search::IncludeInactive);
    };
    // Persistent objects go last, as the scene relies on them.
    for (;;) {
        std::vector<SceneObject*> roots = findRoots(false);
        if (roots.empty()) roots = findRoots(true);
        if (roots.empty()) return;

        // Under one parent they die as one, so every OnDisable and OnDestroy still finds its collaborators.
        SceneObject& scene = Create("Scene", nullptr);
        // Relink skips the parent notifications and pose changes that SetParent would cause.
        for (SceneObject* root : roots) root->Transform().Relink(&scene.Transform());
        DestroyNow(scene);
    }
}

std::vector<Component*> World::FindComponents(bool (*matches)(Component&), Search search, std::size_t limit) {
    std::vector<Component*> found;
    for (auto& [type, list] : m_Classes) {
        const auto sample = std::ranges::find_if(list.members, &Ref<Component>::Get);
        if (sample == list.members.end()) continue;
        auto known = std::ranges::find(list.matches, matches, &std::pair<bool (*)(Component&), bool>::first);
        // All members share one dynamic type, so the answer for one live sample holds for the
        // class and is remembered under the function's address.
        if (known == list.matches.end()) known = list.matches.insert(known, {matches, matches(**sample)});
        if (!known->second) continue;

        std::size_t taken = 0;
        // The limit applies to each class first, as its members are oldest first. With limit 1,
        // classes offering ids 9 and 4 both contribute, and the sort and cut below keep 4.
        for (auto next = sample; next != list.members.end() && taken < limit; ++next) {
            if (!*next || (search == Search::ActiveOnly && !(*next)->Object().m_Active)) continue;
            found.push_back(*next);
            ++taken;
        }
    }
    std::ranges::sort(found, {}, &Component::InstanceId);
    // Without the minimum, a limit above the number found would pad the result with null pointers.
    found.resize(std::min(found.size(), limit));
    return found;
}

std::vector<SceneObject*> World::FindObjects(const std::function<bool(const SceneObject&)>& matches,
                                             Search search) const {
    std::vector<SceneObject*> found;
    for (const auto& object : m_Objects) {
        if ((object->m_Active || search == Search::IncludeInactive) && matches(*object)) found.push_back(object.get());
    }
    // Bury's swaps disturb the order of m_Objects, so the ids restore a stable one.
    std::ranges::sort(found, {}, &SceneObject::InstanceId);
    return found;
}

}  // namespace Kiln
