/*
 * Creates and deletes GL names according to their kind and counts those alive. Name 0 stands for
 * owning nothing, so an empty or moved-from object deletes nothing; both ends need the GL context
 * to be current.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace Kiln {
namespace {

int s_LiveCount = 0;

}  // namespace

GlObject::GlObject(Kind kind) : m_Kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_Name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
        case Kind::Texture: glGenTextures(1, &m_Name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
        case Kind::Program: m_Name = glCreateProgram(); break;
        case Kind::VertexShader: m_Name = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::FragmentShader: m_Name = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
    // A name of 0 means that GL made nothing, and the destructor skips it too, which keeps the
    // count even.
    if (m_Name != 0) ++s_LiveCount;
}

GlObject::~GlObject() {
    if (m_Name == 0) return;
    --s_LiveCount;
    switch (m_Kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
        case Kind::Texture: glDeleteTextures(1, &m_Name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
        case Kind::Program: glDeleteProgram(m_Name); break;
        case Kind::VertexShader:
        // GL puts off deleting a shader that is still attached to a program until it is detached.
        case Kind::FragmentShader: glDeleteShader(m_Name); break;
    }
}

int GlObject::LiveCount() {
    return s_LiveCount;
}

}  // namespace Kiln
