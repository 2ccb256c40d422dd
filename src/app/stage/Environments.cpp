#include "app/stage/Environments.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/pipeline/ImageLighting.h"

namespace Orivale::App {
namespace {

using namespace Kiln;

// The rougher levels are filtered from a picture of this size, which lighting.glsl relies on.
constexpr int kSourceSize = 256;
// The backdrop's texels, a little under two pixels of a 1280x800 picture at the studio's field of view of 50 degrees:
// as sharp as the screen.
constexpr int kFaceSize = 896;

/// Paints the environment as it is seen, sharp, into one level of a cubemap.
void Paint(int index, Texture& cubemap, int level) {
    const int side = std::max(cubemap.Width() >> level, 1);
    const auto scratch = RenderTexture::Temporary(Vector2Int{side});
    const Material painter{Shader::Load("environments")};
    for (int face = 0; face < 6; ++face) {
        Graphics::SetTarget(scratch.get());
        const Program& program = painter.Apply(index);
        program.Set("_Face", Texture::FaceAxes(face));
        program.Set("_Blur", 2.6F / static_cast<float>(side));  // well over a texel, so that nothing looks blocky
        Graphics::DrawFullScreen();
        cubemap.CopyTargetToFace(face, level);
    }
}

std::shared_ptr<Texture> PaintPicture(int index, int faceSize, bool mipmaps) {
    const auto picture = std::make_shared<Texture>(
        Vector2Int{faceSize}, TextureOptions{.filter = TextureFilter::Trilinear, .mipmaps = mipmaps, .cube = true});
    picture->m_Name = kEnvironmentNames.at(index);
    Paint(index, *picture, 0);
    if (mipmaps) picture->GenerateMipmaps();
    return picture;
}

}  // namespace

void RegisterEnvironments() {
    for (int index = 0; index < std::ssize(kEnvironmentNames); ++index) {
        for (const std::string folder : {"Environments_HD/", "Environments_SD/", "Environments_SDC/"}) {
            TextureLibrary::Register(folder + kEnvironmentNames[index], [index] {
                const auto lit = ImageLighting::Prefilter(PaintPicture(index, kSourceSize, true), kFaceSize);
                Paint(index, *lit, 0);  // the sharp level, painted at its own size rather than filtered up
                return lit;
            });
        }
    }
}

std::shared_ptr<Texture> EnvironmentPreview(int index, int size) {
    Material ball{Shader::Load("environment_preview")};
    ball.Set("_Tex", PaintPicture(index, 64, false));
    const auto preview = std::make_shared<RenderTexture>(Vector2Int{size});
    Graphics::Blit(nullptr, preview.get(), ball);
    return preview;
}

}  // namespace Orivale::App
