#pragma once

#include <array>
#include <memory>

namespace Kiln {
class Texture;
}

namespace Orivale::App {

/// In the order of the environment index, which design files store.
inline constexpr std::array kEnvironmentNames{"studio", "daylight", "sunset", "arena", "hall", "aurora"};

/// Puts each environment's cubemap into the texture library, in every quality's folder.
void RegisterEnvironments();
/// A mirror ball in the environment, with a clear background, for its button.
std::shared_ptr<Kiln::Texture> EnvironmentPreview(int index, int size);

}  // namespace Orivale::App
