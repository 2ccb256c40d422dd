#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Redraw.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Program.h"

namespace Kiln {

enum class Blend { Opaque, Alpha, Premultiplied };

struct DrawState {
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullBackFaces = true;
};

/// A shader with its values, keywords and drawing state.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});

    const std::string& Name() const { return m_Name; }
    Kiln::Shader& Shader() const { return *m_Shader; }

    void Set(std::string_view property, UniformValue value);
    /// A default `T` when the property is unset or of another type.
    template <class T>
    T Get(std::string_view property) const {
        const auto found = m_Values.find(property);
        const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const { return m_Keywords.contains(keyword); }

    /// Makes the pass's program current with this material's values and state.
    const Program& Apply(int pass = 0) const;

    DrawState m_State;
    /// Materials with a lower number are drawn first.
    int m_Order = 0;
    /// What a change of its values or keywords needs drawn again: the effects alone for an image effect's material.
    Redraw::Need m_ChangeNeeds = Redraw::Need::Scene;

private:
    std::shared_ptr<Kiln::Shader> m_Shader;
    std::string m_Name;
    Uniforms m_Values;
    Kiln::Shader::Keywords m_Keywords;
};

}  // namespace Kiln
