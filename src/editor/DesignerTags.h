#pragma once

#include "engine/scene/Layers.h"

/// The tags by which the designer finds its roots and tells ray hits apart.
namespace DesignerTags {

inline constexpr const char* kRootCreation = "RootCreation";  ///< The parent of every atom on the ground.
inline constexpr const char* kRootHidden = "RootHidden";      ///< The clone area; it must not be moved.
inline constexpr const char* kPlacedAtom = "HelpPlacedAtom";
inline constexpr const char* kLooseAtom = "HelpLooseAtom";
inline constexpr const char* kGround = "Ground";

}  // namespace DesignerTags

namespace DesignerLayers {

inline constexpr int kPrimitivesCreation = Kiln::Layers::kFirstCustom;
/// The clone area, which is neither drawn nor picked.
inline constexpr int kPrimitivesHidden = Kiln::Layers::kFirstCustom + 1;

}  // namespace DesignerLayers
