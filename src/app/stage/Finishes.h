#pragma once

#include <array>
#include <memory>

#include "engine/core/Color.h"

namespace Tarvanic::Orivale {
struct PBRMaterialAsset;
}

namespace Orivale::App {

/// In the order of the finish index, which design files store.
inline constexpr std::array kFinishNames{"gold", "silver", "bronze", "steel", "porcelain"};

/// The base colour of a finish, for its button.
Kiln::Color FinishColor(int index);
/// Also puts the test versions of the finishes' maps into the texture library.
std::shared_ptr<Tarvanic::Orivale::PBRMaterialAsset> MakeFinishes();

}  // namespace Orivale::App
