#pragma once

#include <memory>
#include <vector>

namespace Kiln {
class Texture;
}

namespace Orivale3D::DesignStudio::IFX {

/// The colour grades. The first is neutral and counts as no grade.
struct ColorGradeAsset {
    struct ColorGradeData {
        /// Bears the grade's name.
        std::shared_ptr<Kiln::Texture> m_ColorGradeLutTexture;
        /// The picture on the grade's button.
        std::shared_ptr<Kiln::Texture> m_ColorGradeSprite;
    };

    std::vector<ColorGradeData> m_ColorGradeData;
};

}  // namespace Orivale3D::DesignStudio::IFX
