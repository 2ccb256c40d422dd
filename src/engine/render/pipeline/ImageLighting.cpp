#include "engine/render/pipeline/ImageLighting.h"

#include "engine/core/Static.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Kiln::ImageLighting {
namespace {

constexpr int kRoughLevels = 6;
constexpr int kLookupSize = 32;

Static<std::shared_ptr<Texture>> s_Lookup;

}  // namespace

std::shared_ptr<Texture> Prefilter(const std::shared_ptr<Texture>& picture) {
    const auto lit = std::make_shared<Texture>(
        picture->Size(), TextureOptions{.filter = TextureFilter::Trilinear, .mipmaps = true, .cube = true});
    lit->m_Name = picture->m_Name;
    const auto scratch = RenderTexture::Temporary(picture->Size());
    Material filter{Shader::Load("prefilter")};
    filter.Set("_Source", picture);
    filter.Set("_SourceSize", static_cast<float>(picture->Width()));
    for (int level = 0; level < lit->MipCount(); ++level) {
        const bool rough = level < kRoughLevels;
        filter.Set("_Roughness", rough ? static_cast<float>(level) / (kRoughLevels - 1) : 1.0F);
        const auto side = static_cast<float>(std::max(picture->Width() >> level, 1));
        for (int face = 0; face < 6; ++face) {
            Graphics::SetTarget(scratch.get(), {0, 0, side, side});
            filter.Set("_Face", Texture::FaceAxes(face));
            filter.Apply(rough ? 0 : 1);
            Graphics::DrawFullScreen();
            lit->CopyTargetToFace(face, level);
        }
    }
    return lit;
}

const std::shared_ptr<Texture>& BrdfLookup() {
    if (!*s_Lookup) {
        const auto table = std::make_shared<RenderTexture>(Vector2Int{kLookupSize});
        Graphics::Blit(nullptr, table.get(), Material{Shader::Load("brdf_lookup")});
        table->m_Name = "Split-sum table";
        *s_Lookup = table;
    }
    return *s_Lookup;
}

}  // namespace Kiln::ImageLighting
