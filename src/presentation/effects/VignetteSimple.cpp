/*
 * Hands strength and colour to the material, then draws the picture through it.
 */
#include "presentation/effects/VignetteSimple.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

void VignetteSimple::Render(const std::shared_ptr<Kiln::RenderTexture>& source, Kiln::RenderTexture* destination) {
    // An intensity of 0 gives 0, 0.5 gives 1 and 0.9 gives 9.
    m_VignetteMaterial->Set("_Intensity", 1 / (1 - intensity) - 1);
    m_VignetteMaterial->Set("_Color", vignetteIsBlack ? Kiln::Colors::kBlack : Kiln::Colors::kWhite);
    Kiln::Graphics::Blit(source, destination, *m_VignetteMaterial);
}
