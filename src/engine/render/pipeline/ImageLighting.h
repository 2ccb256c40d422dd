#pragma once

#include <memory>

#include "engine/render/Texture.h"

/// Light from pictures of the surroundings, for finishes that mirror them.
namespace Kiln::ImageLighting {

/// The levels of a lit environment from its sharp picture, whose faces are 256 texels wide and whose mips are
/// filled: levels 0 to 5 hold what surfaces of roughness 0, 0.2 ... 1 mirror, and the smaller ones the light that a
/// matte surface gathers. Shaders rely on this order.
std::shared_ptr<Texture> Prefilter(const std::shared_ptr<Texture>& picture);

/// How a lit environment tints and dims a light that shines along `-toLight`, as a factor of its colour. Remembers the
/// last answer.
Vector3 KeyLightFactor(const std::shared_ptr<Texture>& environment, const Vector3& toLight);

/// The mean of the light that falls on a matte surface in a lit environment, over the ways it may face. Remembers the
/// last answer.
Vector3 RoomLight(const std::shared_ptr<Texture>& environment);

/// The split-sum table of glossy reflection by n·v and roughness, made once on first use.
const std::shared_ptr<Texture>& BrdfLookup();

}  // namespace Kiln::ImageLighting
