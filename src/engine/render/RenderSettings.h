#pragma once

#include <memory>

#include "engine/render/gl/Program.h"

namespace Kiln {

class Material;

/// What surrounds the scene.
struct RenderSettings {
    static RenderSettings& Get();

    /// Drawn full-screen behind the scene by cameras that clear to the sky.
    std::shared_ptr<Material> sky;
    /// Shaders get it as `_Environment`, for ambient light and reflections; rougher surfaces read smaller mips.
    std::shared_ptr<Texture> environment;
    /// Given to every shader ahead of its material's values.
    Uniforms globals;
};

}  // namespace Kiln
