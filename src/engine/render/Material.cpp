#include "engine/render/Material.h"

#include "engine/render/Graphics.h"

namespace Kiln {

Material::Material(std::shared_ptr<Kiln::Shader> shader, std::string name)
    : m_Shader(std::move(shader)), m_Name(name.empty() ? m_Shader->Name() : std::move(name)) {}

void Material::Set(std::string_view property, UniformValue value) {
    m_Values.insert_or_assign(std::string{property}, std::move(value));
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on) {
        m_Keywords.emplace(keyword);
    } else {
        m_Keywords.erase(std::string{keyword});
    }
}

const Program& Material::Apply(int pass) const {
    const Program& program = m_Shader->Variant(pass, m_Keywords);
    program.Use();
    program.Set(m_Values);
    Graphics::SetState(m_State);
    return program;
}

}  // namespace Kiln
