#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Kiln {

/// A new, active object at the origin of `parent`, or at the root of the scene.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
inline SceneObject& CreateObject(std::string name, SceneObject& parent) {
    return CreateObject(std::move(name), &parent.Transform());
}

/// Holds back the waking of whatever is added or activated while it is open, so that fields can be set first. When the
/// outermost scope closes, each waiting component is created and enabled: by execution order, then as they were added.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// Builds an object under `parent`, which may be null, and returns it.
using Blueprint = std::function<SceneObject&(Transform* parent)>;

/// Runs the blueprint in a `BuildScope`.
SceneObject& Instantiate(const Blueprint& blueprint, Transform* parent = nullptr);

/// Destroys the object and its descendants later in this frame: before it is drawn or, failing that, at its end.
void Destroy(SceneObject& object);
void Destroy(Component& component);
/// Destroys at once. The memory lasts until the end of the frame, so a callback may destroy its own object.
void DestroyNow(SceneObject& object);
void DestroyNow(Component& component);
/// Lets a root object and its descendants survive scene loads.
void KeepAcrossScenes(SceneObject& object);

namespace Detail {
/// The components for whose class `matches` holds, in the order they were added.
std::vector<Component*> FindComponents(bool (*matches)(Component&), Search search, std::size_t limit);

template <class T>
bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}
}  // namespace Detail

/// The oldest component in the scene that is a `T`, enabled or not. `T` may be an interface.
template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    const std::vector<Component*> found = Detail::FindComponents(Detail::Is<T>, search, 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}
template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> matches;
    for (Component* found : Detail::FindComponents(Detail::Is<T>, search, ~std::size_t{0})) {
        matches.push_back(dynamic_cast<T*>(found));
    }
    return matches;
}

/// The oldest object with this tag or name. These walk the whole scene, so keep the result.
SceneObject* FindWithTag(std::string_view tag, Search search = Search::ActiveOnly);
SceneObject* FindByName(std::string_view name, Search search = Search::ActiveOnly);
/// Oldest first.
std::vector<SceneObject*> FindObjects(const std::function<bool(const SceneObject&)>& matches,
                                      Search search = Search::ActiveOnly);

/// The scenes of the application: each is a function that builds its objects.
namespace Scenes {

void Register(std::string name, std::function<void()> build);
/// In the order of registration.
std::vector<std::string> Names();
/// Loads the scene at the end of the frame; the old one dies before the new one is built. An unknown name is logged.
void Load(std::string_view name);
/// Empty before the first scene.
const std::string& Current();
/// Raised when a scene has been built and woken.
Event<const std::string&>& Loaded();

}  // namespace Scenes
}  // namespace Kiln
