/*
 * Paints the textures of each colour grade with a shader when the asset is made, so no image files
 * are read for them. Each grade gets two: a lookup table from pass 0 and a picture from pass 1.
 */
#include "app/stage/ColorGrades.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "presentation/effects/ColorGradeAsset.h"

namespace Orivale::App {

namespace {

constexpr int kLutSide = 16;
constexpr int kPictureSide = 128;

std::shared_ptr<Kiln::Texture> Paint(int grade, int pass, Kiln::Vector2Int size) {
    Kiln::Material painter{Kiln::Shader::Load("grades")};
    painter.Set("_Grade", static_cast<float>(grade));
    const auto texture = std::make_shared<Kiln::RenderTexture>(size);
    texture->m_Name = kColorGradeNames.at(grade);
    // There is no source image: the shader works from the grade's number and the pass.
    Kiln::Graphics::Blit(nullptr, texture.get(), painter, pass);
    return texture;
}

}  // namespace

std::shared_ptr<const Orivale3D::DesignStudio::IFX::ColorGradeAsset> MakeColorGrades() {
    const auto asset = std::make_shared<Orivale3D::DesignStudio::IFX::ColorGradeAsset>();
    for (int grade = 0; grade < std::ssize(kColorGradeNames); ++grade) {
        // The table is 256 by 16 texels, room for 16 squares of side 16. Entries are added in the
        // order of the names, so an entry's position is its grade index.
        asset->m_ColorGradeData.push_back(
            {Paint(grade, 0, {kLutSide * kLutSide, kLutSide}), Paint(grade, 1, Kiln::Vector2Int{kPictureSide})});
    }
    return asset;
}

}  // namespace Orivale::App
