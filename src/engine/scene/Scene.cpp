/*
 * Keeps the list of registered scenes and switches between them, and offers free functions that
 * pass creating, finding and destroying on to the world. Loading only leaves a request with the
 * world; when that runs, the old scene is unloaded, the new one is built inside a build scope, and
 * the event is raised last. The list, the current name and the event share one static record.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/World.h"

namespace Kiln {
namespace {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

struct SceneList {
    std::vector<SceneEntry> registered;
    std::string current;
    Event<const std::string&> loaded;
};
Static<SceneList> s_Scenes;

SceneObject* First(const std::vector<SceneObject*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

void SwitchTo(const SceneEntry& scene) {
    World::Get().UnloadScene();
    // Set before the build, so that the scene's function and the components it wakes already read
    // the new name.
    s_Scenes->current = scene.name;
    {
        // The inner block closes this scope, and so wakes the components, before `loaded` is
        // raised below.
        const BuildScope building;
        Guarded(scene.build);
    }
    Guarded([&] { s_Scenes->loaded(scene.name); });
}

}  // namespace

SceneObject& CreateObject(std::string name, Transform* parent) {
    return World::Get().Create(std::move(name), parent);
}

BuildScope::BuildScope() {
    World::Get().OpenBuildScope();
}

BuildScope::~BuildScope() {
    World::Get().CloseBuildScope();
}

SceneObject& Instantiate(const Blueprint& blueprint, Transform* parent) {
    // Closes after the blueprint has returned. If it is the outermost scope, the components are
    // awake before the caller gets the object; a caller that wants to set fields first must open a
    // scope of its own.
    const BuildScope building;
    return blueprint(parent);
}

void Destroy(SceneObject& object) {
    World::Get().DestroyLater(object);
}

void Destroy(Component& component) {
    World::Get().DestroyLater(component);
}

void DestroyNow(SceneObject& object) {
    World::Get().DestroyNow(object);
}

void DestroyNow(Component& component) {
    World::Get().DestroyNow(component);
}

void KeepAcrossScenes(SceneObject& object) {
    World::MakePersistent(object);
}

std::vector<Component*> Detail::FindComponents(bool (*matches)(Component&), Search search, std::size_t limit) {
    return World::Get().FindComponents(matches, search, limit);
}

SceneObject* FindWithTag(std::string_view tag, Search search) {
    // Collects every match before taking the first, so an early match does not shorten the search.
    return First(FindObjects([tag](const SceneObject& object) { return object.Tag() == tag; }, search));
}

SceneObject* FindByName(std::string_view name, Search search) {
    return First(FindObjects([name](const SceneObject& object) { return object.Name() == name; }, search));
}

std::vector<SceneObject*> FindObjects(const std::function<bool(const SceneObject&)>& matches, Search search) {
    return World::Get().FindObjects(matches, search);
}

void Scenes::Register(std::string name, std::function<void()> build) {
    // A name registered again replaces the old entry and moves to the end: A, B, A leaves B, A.
    // This must come before the push, which moves `name` away.
    std::erase_if(s_Scenes->registered, [&](const SceneEntry& scene) { return scene.name == name; });
    s_Scenes->registered.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : s_Scenes->registered) names.push_back(scene.name);
    return names;
}

void Scenes::Load(std::string_view name) {
    const auto scene = std::ranges::find(s_Scenes->registered, name, &SceneEntry::name);
    if (scene == s_Scenes->registered.end()) {
        Log::Error("Scenes: Load: There is no scene named '{}'", name);
        return;
    }
    // The entry is copied, because `Register` may erase it or move the list's storage before the
    // request runs.
    World::Get().RequestScene([entry = *scene] { SwitchTo(entry); });
}

const std::string& Scenes::Current() {
    // The reference follows later loads; copy the string to remember a scene that is being left.
    return s_Scenes->current;
}

Event<const std::string&>& Scenes::Loaded() {
    return s_Scenes->loaded;
}

}  // namespace Kiln
