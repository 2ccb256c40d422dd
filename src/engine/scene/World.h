#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Kiln {

/// Owns every scene object and calls their components. The frame loop drives it; everything else uses `Scene.h`.
///
/// A frame is `Time::BeginFrame`, input, `Update`, `LateUpdate`, drawing, `EndOfFrame`, the swap and `FinishFrame`.
class World {
public:
    static World& Get();

    /// First frames, timers, updates, then the routines that are due.
    void Update();
    /// Late updates, then the destructions asked for so far.
    void LateUpdate();
    void EndOfFrame();
    /// The remaining destructions and a requested scene load. Call it once before the first frame too.
    void FinishFrame();
    void Pause(bool paused);
    /// Calls `OnQuit`.
    void Quit();
    /// Destroys every object. The application calls this before `ResetStatics`.
    void Clear();

    std::size_t ObjectCount() const { return m_Objects.size(); }

    // The rest serves the scene's own classes and functions.
    SceneObject& Create(std::string name, Transform* parent);
    void Adopt(Component& component);
    void OpenBuildScope() { ++m_OpenBuildScopes; }
    void CloseBuildScope();
    /// Brings the subtree's components in line with its active flags.
    void RefreshActivity(SceneObject& root);
    /// Creates, enables or disables the component as its flags ask.
    void Reconcile(Component& component);
    void DestroyLater(SceneObject& object) { m_DoomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.emplace_back(component); }
    void DestroyNow(SceneObject& root);
    void DestroyNow(Component& component);
    static void MakePersistent(SceneObject& object) { object.m_Persistent = true; }
    void RequestScene(std::function<void()> load) { m_PendingLoad = std::move(load); }
    void UnloadScene();
    std::vector<Component*> FindComponents(bool (*matches)(Component&), Search search, std::size_t limit);
    std::vector<SceneObject*> FindObjects(const std::function<bool(const SceneObject&)>& matches, Search search) const;
    Scheduler& Schedule() { return m_Scheduler; }

private:
    using Components = std::vector<Ref<Component>>;

    /// The components that one per-frame callback is called on, in execution order.
    struct PhaseList {
        Component::Phase phase;
        void (Component::*callback)();
        Components members;
        Components joining;
    };
    /// The components of one class, oldest first. Destroyed ones are swept out when the list has doubled.
    struct ClassList {
        Components members;
        std::size_t sweepAt = 0;
        /// Which searches the class answers, so that a search that runs in every frame needs no casts.
        std::vector<std::pair<bool (*)(Component&), bool>> matches;
    };

    void Enable(Component& component);
    void Disable(Component& component);
    void Retire(Component& component);
    void RunFirstFrames();
    void Run(PhaseList& list);
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyDoomed();
    void DestroyRoots(bool persistentToo);
    void Bury(SceneObject& object);
    void FreeDead();

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::unordered_map<std::type_index, ClassList> m_Classes;
    PhaseList m_Updates{Component::kUpdate, &Component::OnUpdate};
    PhaseList m_LateUpdates{Component::kLateUpdate, &Component::OnLateUpdate};
    PhaseList m_FrameEnds{Component::kEndOfFrame, &Component::OnEndOfFrame};
    Components m_AwaitingFirstFrame;
    Components m_AwaitingWake;
    int m_OpenBuildScopes = 0;

    std::vector<Ref<SceneObject>> m_DoomedObjects;
    Components m_DoomedComponents;
    std::vector<std::unique_ptr<SceneObject>> m_DeadObjects;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;

    std::function<void()> m_PendingLoad;
    Scheduler m_Scheduler;
};

}  // namespace Kiln
