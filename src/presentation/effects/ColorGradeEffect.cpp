#include "presentation/effects/ColorGradeEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

void ColorGradeEffect::Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
                            Kiln::Material& material) {
    if (!m_LutTexture) return Kiln::Graphics::Blit(source, destination);
    material.Set("_Lut", m_LutTexture);
    material.Set("_Blend", m_BlendAmount);
    Kiln::Graphics::Blit(source, destination, material, static_cast<int>(m_Quality.Get()));
}
