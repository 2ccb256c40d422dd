/*
 * Draws each number from the engine until `randomSeed` is called, and from then on from its own
 * generator, as nothing clears `isSeeded`. The ranged and weighted draws go through `random()`, so
 * they follow the same switch.
 */
#include "foundation/maths/RandomNumberGenerator.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace TarvanicStudios::Collection::Mathematics {

double RandomNumberGenerator::LinearCongruentialGenerator::rand() {
    r = static_cast<std::int64_t>(t * static_cast<std::uint64_t>(r) + o) % n;  // unsigned, so that it may wrap
    return static_cast<double>(r) / static_cast<double>(n);
}

void RandomNumberGenerator::randomSeed(std::int64_t seed) {
    lcg.setSeed(seed);
    isSeeded = true;
}

float RandomNumberGenerator::random() {
    return isSeeded ? static_cast<float>(lcg.rand()) : Kiln::Random::Value();
}

float RandomNumberGenerator::random(float e, float r) {
    const auto [low, high] = std::minmax(e, r);
    return low + (high - low) * random();
}

int RandomNumberGenerator::weightedRoll(std::span<const float> weights) {
    const float roll = random(0, reduce(weights));
    const int count = static_cast<int>(weights.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        // With weights 1 and 3, a roll of 2.5 passes the sum 1 and stops at 4, which gives index
        // 1.
        if (roll <= sum) return i;
    }
    // An empty span ends here with a count of 0, but it has still drawn one number.
    return count - 1;
}

float RandomNumberGenerator::reduce(std::span<const float> array) {
    return std::accumulate(array.begin(), array.end(), 0.f);
}

}  // namespace TarvanicStudios::Collection::Mathematics
