/*
 * Computes lighting data by drawing with filter shaders, as textures or as values read back from a
 * single texel. Prefilter fills a new cubemap level by level and face by face through a scratch
 * target. KeyLightFactor and RoomLight share Probed and each remember one answer, while BrdfLookup
 * keeps its table once made. Work that is not answered from memory changes the render target, so
 * callers set theirs afterwards.
 */
#include "engine/render/pipeline/ImageLighting.h"

#include "engine/core/Static.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Kiln::ImageLighting {
namespace {

constexpr int kRoughLevels = 6;
constexpr int kLookupSize = 32;

Static<std::shared_ptr<Texture>> s_Lookup;

// The weak pointer lets the environment be freed while its answer is remembered. Once expired it
// locks to null, so a new texture at the same address is not mistaken for the old one.
struct KeyLight {
    std::weak_ptr<Texture> environment;
    Vector3 toLight;
    Vector3 factor;
};
Static<std::optional<KeyLight>> s_KeyLight;

struct Room {
    std::weak_ptr<Texture> environment;
    Vector3 light;
};
Static<std::optional<Room>> s_Room;

// Undoes an encoding of the form sqrt(x / (1 + x)), which fits unbounded light into a byte. Texel
// 128 squares to 0.252 and gives 0.252 / 0.748 = 0.34. Texel 255 would divide by zero; the floor
// of 0.004 caps it at 250.
float DecodeRadiance(std::uint8_t texel) {
    const float squared = static_cast<float>(texel) * static_cast<float>(texel) / (255.0F * 255.0F);
    return squared / std::max(1 - squared, 0.004F);
}

std::shared_ptr<Texture> LitCubemap(int size, const std::string& name) {
    const auto cubemap = std::make_shared<Texture>(
        Vector2Int{size}, TextureOptions{.filter = TextureFilter::Trilinear, .mipmaps = true, .cube = true});
    cubemap->m_Name = name;
    return cubemap;
}

/// Fills each face of one level of the cubemap with a pass of the filter.
void DrawLevel(Texture& cubemap, int level, Material& filter, int pass) {
    // One scratch target of the full size serves every level, and smaller levels use only its
    // corner: level 3 of a 256 cubemap draws 32 by 32 texels.
    const auto scratch = RenderTexture::Temporary(cubemap.Size());
    const auto side = static_cast<float>(std::max(cubemap.Width() >> level, 1));
    for (int face = 0; face < 6; ++face) {
        Graphics::SetTarget(scratch.get(), {0, 0, side, side});
        filter.Set("_Face", Texture::FaceAxes(face));
        // Apply follows the change of _Face, so that each face is drawn with its own axes.
        filter.Apply(pass);
        Graphics::DrawFullScreen();
        cubemap.CopyTargetToFace(face, level);
    }
}

}  // namespace

std::shared_ptr<Texture> Prefilter(const std::shared_ptr<Texture>& picture) {
    const auto lit = LitCubemap(picture->Width(), picture->m_Name);
    Material filter{Shader::Load("prefilter")};
    filter.Set("_Source", picture);
    filter.Set("_SourceSize", static_cast<float>(picture->Width()));
    for (int level = 0; level < lit->MipCount(); ++level) {
        // A 256 cubemap has nine levels. Levels 0 to 5 use pass 0, where level 2 gets roughness 2
        // / 5 = 0.4; levels 6 to 8, of 4, 2 and 1 texels, use pass 1.
        const bool rough = level < kRoughLevels;
        filter.Set("_Roughness", rough ? static_cast<float>(level) / (kRoughLevels - 1) : 1.0F);
        DrawLevel(*lit, level, filter, rough ? 0 : 1);
    }
    return lit;
}

namespace {

/// The light that a probe shader writes into one texel.
Vector3 Probed(Material& probe) {
    RenderTexture texel{Vector2Int{1}};
    Graphics::Blit(nullptr, &texel, probe);
    // Reading pixels back makes the processor wait for the GPU, a cost that the remembered answers
    // spare while nothing changes.
    const Bitmap seen = texel.ReadPixels();
    const std::uint8_t* rgb = seen.At(0, 0);
    return {DecodeRadiance(rgb[0]), DecodeRadiance(rgb[1]), DecodeRadiance(rgb[2])};
}

}  // namespace

Vector3 KeyLightFactor(const std::shared_ptr<Texture>& environment, const Vector3& toLight) {
    const std::optional<KeyLight>& last = *s_KeyLight;
    // The direction is compared exactly, so the slightest turn of the light probes again. The
    // light's colour plays no part, so changing it does not.
    if (last && last->environment.lock() == environment && last->toLight == toLight) return last->factor;

    Material probe{Shader::Load("key_light")};
    probe.Set("_Environment", environment);
    probe.Set("_ToLight", toLight);
    const Vector3 factor = Probed(probe);
    *s_KeyLight = KeyLight{environment, toLight, factor};
    return factor;
}

Vector3 RoomLight(const std::shared_ptr<Texture>& environment) {
    const std::optional<Room>& last = *s_Room;
    if (last && last->environment.lock() == environment) return last->light;

    Material probe{Shader::Load("room_light")};
    probe.Set("_Environment", environment);
    const Vector3 light = Probed(probe);
    *s_Room = Room{environment, light};
    return light;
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
