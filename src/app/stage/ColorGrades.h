#pragma once

#include <array>
#include <memory>

namespace Orivale3D::DesignStudio::IFX {
struct ColorGradeAsset;
}

namespace Orivale::App {

/// In the order of the grade index, which the settings store.
inline constexpr std::array kColorGradeNames{"natural", "vivid", "warm", "cool", "cinema", "faded", "sepia", "noir"};

std::shared_ptr<const Orivale3D::DesignStudio::IFX::ColorGradeAsset> MakeColorGrades();

}  // namespace Orivale::App
