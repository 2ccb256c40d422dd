#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Kiln {

class Texture;

/// Textures by resource path. Each is made when it is asked for and lives as long as somebody holds it.
namespace TextureLibrary {

void Register(std::string path, std::function<std::shared_ptr<Texture>()> make);
/// Null for an unknown path.
std::shared_ptr<Texture> Load(std::string_view path);

}  // namespace TextureLibrary
}  // namespace Kiln
