#include "engine/core/Random.h"

#include "engine/core/Static.h"

namespace Kiln::Random {
namespace {

struct State {
    std::mt19937 generator{std::random_device{}()};
};
Static<State> s_State;

}  // namespace

std::mt19937& Generator() {
    return s_State->generator;
}

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Value() {
    return std::uniform_real_distribution<float>{0, 1}(Generator());
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int min, int max) {
    return max > min ? std::uniform_int_distribution{min, max - 1}(Generator()) : min;
}

Vector3 OnUnitSphere() {
    return Rotation() * kForward;
}

Quaternion Rotation() {
    // Four normal deviates point in a uniform direction of the space that unit quaternions live in.
    std::normal_distribution<float> normal;
    std::mt19937& generator = Generator();
    return glm::normalize(Quaternion{normal(generator), normal(generator), normal(generator), normal(generator)});
}

}  // namespace Kiln::Random
