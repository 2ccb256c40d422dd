#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/render/gl/GlObject.h"

namespace Kiln {

class Texture;

using UniformValue = std::variant<float, Vector2, Vector3, Vector4, Color, Matrix4, std::shared_ptr<Texture>>;
using Uniforms = std::map<std::string, UniformValue, std::less<>>;

/// A linked GL program. One that fails to compile logs why and draws nothing.
class Program {
public:
    Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);

    bool IsValid() const { return m_Valid; }
    void Use() const;
    /// The program must be in use. A name that it lacks is ignored.
    void Set(std::string_view name, const UniformValue& value) const;
    void Set(const Uniforms& uniforms) const;

private:
    struct Slot {
        int location;
        int textureUnit;
    };

    void FindSlots();

    GlObject m_Program{GlObject::Kind::Program};
    std::map<std::string, Slot, std::less<>> m_Slots;
    bool m_Valid = false;
};

}  // namespace Kiln
