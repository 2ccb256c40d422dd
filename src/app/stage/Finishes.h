#pragma once

#include <array>
#include <memory>

namespace Tarvanic::Orivale {
struct PBRMaterialAsset;
}

namespace Orivale::App {

/// In the order of the finish index, which design files store.
inline constexpr std::array kFinishNames{"gold", "silver", "bronze", "steel", "porcelain"};

/// Also puts the test versions of the finishes' maps into the texture library.
std::shared_ptr<Tarvanic::Orivale::PBRMaterialAsset> MakeFinishes();

}  // namespace Orivale::App
