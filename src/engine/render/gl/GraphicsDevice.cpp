/*
 * Reads the identity, version, limits and extensions of the current GL context into one plain
 * value.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <GLES3/gl3.h>

namespace Kiln {
namespace {

// glGetString gives null on an error, and a std::string must not be built from null, so null
// becomes empty text.
std::string AsText(const GLubyte* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

int Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

GraphicsDevice GraphicsDevice::Query() {
    GraphicsDevice device{.name = AsText(glGetString(GL_RENDERER)),
                          .vendor = AsText(glGetString(GL_VENDOR)),
                          .version = AsText(glGetString(GL_VERSION)),
                          .level = 10 * Integer(GL_MAJOR_VERSION) + Integer(GL_MINOR_VERSION),
                          .maxTextureSize = Integer(GL_MAX_TEXTURE_SIZE),
                          .maxRenderTargets = Integer(GL_MAX_DRAW_BUFFERS)};
    // GL numbers the extensions from 0 to the count minus 1; testing before the decrement visits
    // exactly those, and a count of 0 skips the loop.
    for (int index = Integer(GL_NUM_EXTENSIONS); index-- > 0;) {
        device.extensions.insert(AsText(glGetStringi(GL_EXTENSIONS, index)));
    }
    return device;
}

}  // namespace Kiln
