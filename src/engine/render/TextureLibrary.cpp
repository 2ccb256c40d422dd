/*
 * Maps resource paths to functions that make their textures, and holds the results weakly, so that
 * users share one texture and a later request makes it again once it has gone.
 */
#include "engine/render/TextureLibrary.h"

#include <map>

#include "engine/core/Static.h"

namespace Kiln::TextureLibrary {
namespace {

struct Entry {
    std::function<std::shared_ptr<Texture>()> make;
    std::weak_ptr<Texture> loaded;
};
Static<std::map<std::string, Entry, std::less<>>> s_Entries;

}  // namespace

// Registering a path again replaces its maker, but a texture still alive goes on being handed out.
void Register(std::string path, std::function<std::shared_ptr<Texture>()> make) {
    (*s_Entries)[std::move(path)].make = std::move(make);
}

std::shared_ptr<Texture> Load(std::string_view path) {
    const auto entry = s_Entries->find(path);
    if (entry == s_Entries->end()) return nullptr;
    std::shared_ptr<Texture> texture = entry->second.loaded.lock();
    if (!texture) entry->second.loaded = texture = entry->second.make();
    return texture;
}

}  // namespace Kiln::TextureLibrary
