#pragma once

#include <cstdint>
#include <span>

namespace TarvanicStudios::Collection::Mathematics {

/// Random numbers from the engine or, once it has a seed, a sequence that can be repeated.
class RandomNumberGenerator {
public:
    class LinearCongruentialGenerator {
    public:
        void setSeed(std::int64_t value) { seed = r = value; }
        std::int64_t getSeed() const { return seed; }
        /// In [0, 1) for a seed that is not negative.
        double rand();

    private:
        static constexpr std::int64_t n = std::int64_t{1} << 32;  ///< modulus
        static constexpr std::uint64_t t = 1664525;               ///< multiplier
        static constexpr std::uint64_t o = 1013904223;            ///< increment

        std::int64_t seed = 0;
        std::int64_t r = 0;
    };

    void randomSeed(std::int64_t seed);

    /// From 0 to 1.
    float random();
    float random(float e) { return random() * e; }
    /// Between two limits in either order.
    float random(float e, float r);
    bool chance(float e) { return random(0, 1) < e; }
    /// An index, each as likely as its share of the weights; -1 when there are none.
    int weightedRoll(std::span<const float> weights);

    static float reduce(std::span<const float> array);

private:
    bool isSeeded = false;
    LinearCongruentialGenerator lcg;
};

}  // namespace TarvanicStudios::Collection::Mathematics
