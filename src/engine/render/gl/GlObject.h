#pragma once

#include <utility>

namespace Kiln {

/// Owns one GL name.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program, VertexShader, FragmentShader };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : m_Kind(other.m_Kind), m_Name(std::exchange(other.m_Name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_Kind, other.m_Kind);
        std::swap(m_Name, other.m_Name);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return m_Name; }

    /// How many exist at this moment, for finding leaks.
    static int LiveCount();

private:
    Kind m_Kind = Kind::Buffer;
    unsigned m_Name = 0;
};

}  // namespace Kiln
