#include "presentation/effects/ShaderEffect.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

bool ShaderEffect::CheckResources() {
    if (!m_Material && m_Shader && m_Shader->IsSupported()) {
        m_Material = std::make_shared<Kiln::Material>(m_Shader);
        m_Material->m_ChangeNeeds = Kiln::Redraw::Need::Effects;
    }
    if (!m_Material && IsEnabled()) {
        Kiln::Log::Warning("{}: Switched off, because this device cannot run its shader", TypeName());
        SetEnabled(false);
    }
    return m_Material != nullptr;
}

void ShaderEffect::Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) {
    if (CheckResources()) {
        Draw(source, destination, *m_Material);
    } else {
        Kiln::Graphics::Blit(source, destination);
    }
}
