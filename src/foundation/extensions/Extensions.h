#pragma once

#include <algorithm>
#include <functional>
#include <random>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/EnumNames.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Core {

/// Steps through an enumeration that counts up from 0, stopping at its ends. A stray value gives the first.
namespace EnumExtensions {
namespace Detail {

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr Enum Step(Enum value, int step) {
    const int last = static_cast<int>(EnumNames<Enum>().size()) - 1;
    const int index = static_cast<int>(value);
    return static_cast<Enum>(index < 0 || index > last ? 0 : std::clamp(index + step, 0, last));
}

}  // namespace Detail

template <class Enum>
constexpr Enum Next(Enum value) {
    return Detail::Step(value, 1);
}
template <class Enum>
constexpr Enum Previous(Enum value) {
    return Detail::Step(value, -1);
}

}  // namespace EnumExtensions

/// Stable sorting by one key after another: `ThenBy(OrderBy(people, &Person::age, false), &Person::name, true).items`.
namespace SequenceExtensions {

template <class T>
struct Ordered {
    std::vector<T> items;
    std::function<bool(const T&, const T&)> precedes = [](const T&, const T&) { return false; };
};

template <class T, class Selector>
Ordered<T> ThenBy(Ordered<T> source, Selector selector, bool ascending) {
    source.precedes = [earlier = source.precedes, selector, ascending](const T& a, const T& b) {
        if (earlier(a, b) || earlier(b, a)) return earlier(a, b);
        return std::invoke(selector, ascending ? a : b) < std::invoke(selector, ascending ? b : a);
    };
    std::ranges::stable_sort(source.items, source.precedes);
    return source;
}

template <std::ranges::range Range, class Selector>
auto OrderBy(const Range& source, Selector selector, bool ascending) {
    Ordered<std::ranges::range_value_t<Range>> unordered;
    unordered.items.assign(std::ranges::begin(source), std::ranges::end(source));
    return ThenBy(std::move(unordered), selector, ascending);
}

}  // namespace SequenceExtensions

namespace ListExtensions {

/// With a random source of its own, so that it neither follows nor disturbs the engine's.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    if (std::ranges::size(list) > 1) std::ranges::shuffle(list, std::mt19937{std::random_device{}()});
}

}  // namespace ListExtensions

namespace StringExtensions {

/// These two change the first letter of a text that has at least two.
inline std::string ToCamelCase(std::string_view text) {
    return text.size() < 2 ? std::string{text} : Text::ToLower(text.substr(0, 1)).append(text.substr(1));
}
inline std::string ToCapitalised(std::string_view text) {
    return text.size() < 2 ? std::string{text} : Text::ToUpper(text.substr(0, 1)).append(text.substr(1));
}

/// What precedes the first `delimiter`, a character or a text; everything when there is none.
inline std::string FirstFromSplit(std::string_view source, const auto& delimiter) {
    return std::string{source.substr(0, source.find(delimiter))};
}

}  // namespace StringExtensions

}  // namespace TarvanicStudios::Core
