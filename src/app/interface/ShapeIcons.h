#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "foundation/geometry/PlatonicTypes.h"

namespace Kiln {
struct Sprite;
}

namespace Orivale::App {

/// A shaded picture of a shape's own mesh on a clear background. `fill` is the share of the picture that it spans.
std::shared_ptr<Kiln::Sprite> ShapeIcon(Tarvanic::Orivale::Primitives::PlatonicTypes shape, const Kiln::Color& color,
                                        float fill = 1);

}  // namespace Orivale::App
