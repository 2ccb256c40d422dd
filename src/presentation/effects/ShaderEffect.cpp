/*
 * Builds an effect's material on first use and stands between the picture and its drawing: Process
 * asks CheckResources before each Render, and copies the source through when the answer is no.
 */
#include "presentation/effects/ShaderEffect.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

bool ShaderEffect::CheckSupport(const std::shared_ptr<Kiln::Shader>& shader,
                                std::shared_ptr<Kiln::Material>& material) {
    if (!material && shader && shader->IsSupported()) {
        material = std::make_shared<Kiln::Material>(shader);
        material->m_ChangeNeeds = Kiln::Redraw::Need::Effects;  // only the effect reads it
    }
    // Switching off makes IsEnabled false, so later checks skip this branch and the warning isn't
    // repeated in every frame.
    if (!material && IsEnabled()) {
        Kiln::Log::Warning("{}: Switched off, because this device cannot run its shader", TypeName());
        SetEnabled(false);
    }
    return material != nullptr;
}

void ShaderEffect::Process(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) {
    if (CheckResources()) {
        Render(source, destination);
    } else {
        Kiln::Graphics::Blit(source, destination);
    }
}
