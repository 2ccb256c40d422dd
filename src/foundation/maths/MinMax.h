#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace TarvanicStudios::Core {

/// A range of numbers. Nothing keeps `min` below `max`.
template <class T>
struct MinMax {
    T min{};
    T max{};

    T Min() const { return min; }
    T Max() const { return max; }
    void SetMin(T value) { min = value; }
    void SetMax(T value) { max = value; }

    /// Index 0 is `min` and 1 is `max`.
    T operator[](int index) const {
        if (index != 0 && index != 1) throw std::invalid_argument(kBadIndex);
        return index == 0 ? min : max;
    }
    void Set(int index, T value) {
        if (index != 0 && index != 1) throw std::out_of_range(kBadIndex);
        (index == 0 ? min : max) = value;
    }

    /// A range of integers never gives its `max`.
    T RandomValue() const { return Kiln::Random::Range(min, max); }
    float Clamp(T value) const { return static_cast<float>(Kiln::Clamp(value, min, max)); }

    /// `format` is what follows the colon in a {fmt} field, such as ".2f".
    std::string ToString(std::string_view format = {}) const {
        return fmt::format(fmt::runtime(fmt::format("(min: {{:{0}}}, max: {{:{0}}})", format)), min, max);
    }

private:
    static constexpr const char* kBadIndex =
        std::is_integral_v<T> ? "Invalid MinMaxInt index!" : "Invalid MinMaxFloat index!";
};

using MinMaxFloat = MinMax<float>;
using MinMaxInt = MinMax<int>;

}  // namespace TarvanicStudios::Core
