#pragma once

#include <memory>

#include "engine/core/Watched.h"
#include "engine/render/gl/Program.h"

namespace Kiln {

class Material;

/// What surrounds the scene. The sky and the environment are watched: a change asks for the next frame.
struct RenderSettings {
    static RenderSettings& Get();

    /// Drawn full-screen behind the scene by cameras that clear to the sky.
    Watched<std::shared_ptr<Material>> sky;
    /// Shaders get it as `_Environment`, for ambient light and reflections; rougher surfaces read smaller mips.
    Watched<std::shared_ptr<Texture>> environment;
    /// Given to every shader ahead of its material's values. Only a camera's render writes them, from what it shows,
    /// so they are plain.
    Uniforms globals;
};

}  // namespace Kiln
