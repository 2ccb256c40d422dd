/*
 * Compiles two shader stages into a GL program and lists its active uniforms by name, so that
 * later values are set without asking GL for locations. The constructor attaches both stages,
 * links them, and fills the slots only when linking succeeds. Set looks a name up in the slots and
 * hands the value to UniformWriter, whose overloads pick the GL call by type. The glUniform calls
 * write to whichever program is current, so Use has to come before Set.
 */
#include "engine/render/gl/Program.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Kiln {
namespace {

using Message = std::array<char, 2048>;

void Attach(GLuint program, GlObject::Kind stage, std::string_view name, const std::string& source) {
    const GlObject shader{stage};
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // The stage is attached before its result is checked, so one that failed to compile makes the
    // link fail too, and m_Valid stays false. GL keeps an attached shader for as long as the
    // program needs it, so the local handle may end here.
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    Log::Error("Shader {}: {}", name, message.data());
}

struct UniformWriter {
    GLint location;
    GLint textureUnit;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(const Vector2& value) const { glUniform2fv(location, 1, &value.x); }
    void operator()(const Vector3& value) const { glUniform3fv(location, 1, &value.x); }
    void operator()(const Vector4& value) const { glUniform4fv(location, 1, &value.x); }
    void operator()(const Color& value) const { (*this)(value.Rgba()); }
    void operator()(const Matrix4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }
    // An empty pointer unbinds the unit, which would otherwise still show the texture of an
    // earlier draw. The slot does not record which kind of sampler it has, so both targets are
    // cleared.
    void operator()(const std::shared_ptr<Texture>& texture) const {
        if (texture) return texture->Bind(textureUnit);
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    }
};

}  // namespace

Program::Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(m_Program, GlObject::Kind::VertexShader, name, vertexSource);
    Attach(m_Program, GlObject::Kind::FragmentShader, name, fragmentSource);
    glLinkProgram(m_Program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    m_Valid = linked;
    if (m_Valid) {
        FindSlots();
    } else {
        Message message{};
        glGetProgramInfoLog(m_Program, message.size(), nullptr, message.data());
        Log::Error("Shader {}: {}", name, message.data());
    }
}

void Program::FindSlots() {
    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the current program. Use selects this one only because m_Valid
    // was set before the call.
    Use();
    // Only samplers use up a unit: a sampler, a float and another sampler get units 0, 1 and 1,
    // and the float's unit is not read when a float is set.
    for (int i = 0, unit = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, i, name.size(), nullptr, &size, &type, name.data());
        const Slot slot{glGetUniformLocation(m_Program, name.data()), unit};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW)
            glUniform1i(slot.location, unit++);
        m_Slots.emplace(name.data(), slot);
    }
}

void Program::Use() const {
    glUseProgram(m_Valid ? m_Program : 0U);
}

void Program::Set(std::string_view name, const UniformValue& value) const {
    const auto slot = m_Slots.find(name);
    // A program that failed to link has no slots, so every name is ignored.
    if (slot != m_Slots.end()) std::visit(UniformWriter{slot->second.location, slot->second.textureUnit}, value);
}

void Program::Set(const Uniforms& uniforms) const {
    for (const auto& [name, value] : uniforms) Set(name, value);
}

}  // namespace Kiln
