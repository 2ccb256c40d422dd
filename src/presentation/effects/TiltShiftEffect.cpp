/*
 * Blurs the picture in a single pass at full size or, when downsampling, blurs into a smaller
 * temporary picture and then combines that with the sharp source.
 */
#include "presentation/effects/TiltShiftEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace {

// The shader's passes below this one blur, one for each quality.
constexpr int kCombinePass = 3;

}  // namespace

void TiltShiftEffect::Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
                           Kiln::Material& material) {
    material.SetKeyword("IRIS", m_Mode == Mode::IrisMode);
    material.Set("_BlurArea", m_BlurArea);
    material.Set("_BlurSize", m_MaxBlurSize);
    // The enum's values double as pass numbers, so their order must match the shader's.
    const int blurPass = static_cast<int>(m_Quality.Get());
    if (m_Downsample <= 0) return Kiln::Graphics::Blit(source, destination, material, blurPass);

    // With m_Downsample at 2, a 1920 x 1080 source is blurred at 480 x 270. The lower limit keeps
    // a side from reaching 0.
    const auto blurred = Kiln::RenderTexture::Temporary(glm::max(source->Size() >> m_Downsample.Get(), 1));
    Kiln::Graphics::Blit(source, blurred.get(), material, blurPass);
    material.Set("_Blurred", blurred);
    Kiln::Graphics::Blit(source, destination, material, kCombinePass);
    material.Set("_Blurred", std::shared_ptr<Kiln::Texture>{});  // lets it return to the pool
}
