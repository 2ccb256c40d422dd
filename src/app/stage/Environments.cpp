#include "app/stage/Environments.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureLibrary.h"

namespace Orivale::App {
namespace {

using namespace Kiln;

constexpr int kFaceSize = 256;  // lighting.glsl relies on the mip count that this gives

std::shared_ptr<Texture> PaintEnvironment(int index, int faceSize) {
    const auto cubemap = std::make_shared<Texture>(
        Vector2Int{faceSize}, TextureOptions{.filter = TextureFilter::Trilinear, .mipmaps = true, .cube = true});
    cubemap->m_Name = kEnvironmentNames.at(index);
    const auto scratch = RenderTexture::Temporary(cubemap->Size());
    const Material painter{Shader::Load("environments")};
    for (int level = 0; level < cubemap->MipCount(); ++level) {
        const auto side = static_cast<float>(faceSize >> level);
        for (int face = 0; face < 6; ++face) {
            Graphics::SetTarget(scratch.get(), {0, 0, side, side});
            const Program& program = painter.Apply(index);
            program.Set("_Face", Texture::FaceAxes(face));
            program.Set("_Blur", std::min(2.6F / side, 1.2F));  // well over a texel, so that no mip looks blocky
            Graphics::DrawFullScreen();
            cubemap->CopyTargetToFace(face, level);
        }
    }
    return cubemap;
}

}  // namespace

void RegisterEnvironments() {
    for (int index = 0; index < std::ssize(kEnvironmentNames); ++index) {
        for (const std::string folder : {"Environments_HD/", "Environments_SD/", "Environments_SDC/"}) {
            TextureLibrary::Register(folder + kEnvironmentNames[index],
                                     [index] { return PaintEnvironment(index, kFaceSize); });
        }
    }
}

std::shared_ptr<Texture> EnvironmentPreview(int index, int size) {
    Material ball{Shader::Load("environment_preview")};
    ball.Set("_Tex", PaintEnvironment(index, 64));
    const auto preview = std::make_shared<RenderTexture>(Vector2Int{size});
    Graphics::Blit(nullptr, preview.get(), ball);
    return preview;
}

}  // namespace Orivale::App
