#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

/// Uniform random values from one generator, which is seeded by the system unless `Seed` is called.
namespace Kiln::Random {

std::mt19937& Generator();
void Seed(std::uint32_t seed);

/// In [0, 1].
float Value();
/// In [min, max].
float Range(float min, float max);
/// In [min, max), or `min` when that is empty.
int Range(int min, int max);
Vector3 OnUnitSphere();
Quaternion Rotation();

}  // namespace Kiln::Random
