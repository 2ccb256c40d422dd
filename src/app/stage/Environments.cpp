/*
 * Paints the environments with a shader, one cube face at a time, for two uses. The texture
 * library gets functions that paint a large cubemap and prefilter it for lighting; the preview
 * paints a small one and draws a ball that mirrors it. Both start from the same picture, so a
 * button shows what the stage will.
 */
#include "app/stage/Environments.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/pipeline/ImageLighting.h"

namespace Orivale::App {
namespace {

using namespace Kiln;

constexpr int kFaceSize = 256;  // lighting.glsl relies on the levels that this gives

/// The environment as it is seen, sharp.
std::shared_ptr<Texture> PaintPicture(int index, int faceSize, bool mipmaps) {
    const auto picture = std::make_shared<Texture>(
        Vector2Int{faceSize}, TextureOptions{.filter = TextureFilter::Trilinear, .mipmaps = mipmaps, .cube = true});
    picture->m_Name = kEnvironmentNames.at(index);
    const auto scratch = RenderTexture::Temporary(picture->Size());
    const Material painter{Shader::Load("environments")};
    for (int face = 0; face < 6; ++face) {
        Graphics::SetTarget(scratch.get());
        // The environment's index picks the shader pass, so the passes must stand in the order of
        // the names.
        const Program& program = painter.Apply(index);
        program.Set("_Face", Texture::FaceAxes(face));
        // The blur shrinks as the face grows: about 0.01 for a face of 256 texels and 0.04 for one
        // of 64.
        program.Set("_Blur", 2.6F / static_cast<float>(faceSize));  // well over a texel, so that nothing looks blocky
        Graphics::DrawFullScreen();
        picture->CopyTargetToFace(face, 0);
    }
    // Has to wait until all six faces are filled, because the smaller levels are computed from
    // them.
    if (mipmaps) picture->GenerateMipmaps();
    return picture;
}

}  // namespace

void RegisterEnvironments() {
    for (int index = 0; index < std::ssize(kEnvironmentNames); ++index) {
        for (const std::string folder : {"Environments_HD/", "Environments_SD/", "Environments_SDC/"}) {
            // The index is captured by value, so the function stays valid after the loop has moved
            // on. All three folders get the same face size.
            TextureLibrary::Register(folder + kEnvironmentNames[index], [index] {
                return ImageLighting::Prefilter(PaintPicture(index, kFaceSize, true));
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
