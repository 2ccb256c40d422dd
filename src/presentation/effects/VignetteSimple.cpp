#include "presentation/effects/VignetteSimple.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

void VignetteSimple::Draw(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination,
                          Kiln::Material& material) {
    material.Set("_Intensity", 1 / (1 - intensity) - 1);
    material.Set("_Color", vignetteIsBlack ? Kiln::Colors::kBlack : Kiln::Colors::kWhite);
    Kiln::Graphics::Blit(source, destination, material);
}
