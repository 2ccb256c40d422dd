#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// The names of enumerators, as the compiler knows them, for scoped enumerations that count up from 0 without gaps.
namespace TarvanicStudios::Core {
namespace Detail {

inline constexpr std::size_t kMaxEnumerators = 48;

/// Empty for a number that is no enumerator, which compilers print as a cast.
template <auto Value>
constexpr auto EnumeratorName() {
    const std::string_view signature = __PRETTY_FUNCTION__;  // ends in "Value = Scope::Name]"
    const std::size_t start = signature.find_last_of(": )") + 1;
    return signature[start - 1] == ':' ? signature.substr(start, signature.size() - 1 - start) : std::string_view{};
}

template <class Enum>
inline constexpr auto kEnumeratorNames = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{EnumeratorName<static_cast<Enum>(I)>()...};
}(std::make_index_sequence<kMaxEnumerators>{});

}  // namespace Detail

/// Each at the position of its value.
template <class Enum>
constexpr std::span<const std::string_view> EnumNames() {
    const auto& names = Detail::kEnumeratorNames<Enum>;
    return {names.begin(), std::ranges::find(names, std::string_view{})};
}

/// The number itself for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? std::string(EnumNames<Enum>()[index])
                                            : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = EnumNames<Enum>();
    const auto match = std::ranges::find(names, name);
    return match == names.end() ? std::nullopt : std::optional(static_cast<Enum>(match - names.begin()));
}

}  // namespace TarvanicStudios::Core
