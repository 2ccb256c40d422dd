/*
 * Keeps shader values and keywords by name until a pass is applied, when the keywords choose the
 * program variant and the values and state go to it. Edits that change nothing ask for no redraw.
 */
#include "engine/render/Material.h"

#include "engine/core/Redraw.h"
#include "engine/render/Graphics.h"

namespace Kiln {

// The name falls back on `m_Shader`, not the moved-from parameter, which relies on `m_Shader`
// being declared before `m_Name`.
Material::Material(std::shared_ptr<Kiln::Shader> shader, std::string name)
    : m_Shader(std::move(shader)), m_Name(name.empty() ? m_Shader->Name() : std::move(name)) {}

void Material::Set(std::string_view property, UniformValue value) {
    const auto found = m_Values.find(property);
    if (found != m_Values.end()) {
        if (found->second == value) return;
        found->second = std::move(value);
    } else {
        m_Values.emplace(std::string{property}, std::move(value));
    }
    if (!Redraw::IsDrawing()) Redraw::Request(m_ChangeNeeds);
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    const bool changed = on ? m_Keywords.emplace(keyword).second : m_Keywords.erase(std::string{keyword}) > 0;
    if (changed && !Redraw::IsDrawing()) Redraw::Request(m_ChangeNeeds);
}

const Program& Material::Apply(int pass) const {
    const Program& program = m_Shader->Variant(pass, m_Keywords);
    program.Use();
    program.Set(m_Values);
    Graphics::SetState(m_State);
    return program;
}

}  // namespace Kiln
