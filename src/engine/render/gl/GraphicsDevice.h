#pragma once

#include <set>
#include <string>

namespace Kiln {

/// What GL reports about itself.
struct GraphicsDevice {
    /// Needs a current context.
    static GraphicsDevice Query();

    /// Whether it is Mesa drawing on the processor.
    bool IsSoftware() const { return name.starts_with("llvmpipe") || name.starts_with("softpipe"); }

    std::string name;
    std::string vendor;
    std::string version;
    /// Ten times the major version plus the minor one: 30 for OpenGL ES 3.0.
    int level = 0;
    int maxTextureSize = 0;
    int maxRenderTargets = 0;
    std::set<std::string, std::less<>> extensions;
};

}  // namespace Kiln
