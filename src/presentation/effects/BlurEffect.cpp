#include "presentation/effects/BlurEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void BlurEffect::Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
                      Kiln::Material& material) {
    // Halving the picture and doubling it again gives a wide blur for few samples.
    std::shared_ptr<Kiln::RenderTexture> picture = source;
    for (const int divisor : {2, 4, 8, 4}) {
        const auto next = Kiln::RenderTexture::Temporary(glm::max(source->Size() / divisor, 1));
        Kiln::Graphics::Blit(picture, next.get(), material);
        picture = next;
    }
    Kiln::Graphics::Blit(picture, destination);
}
