#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// Values to and from text, the same in every locale. Letter case is ASCII only.
namespace TarvanicStudios::Core::Text {

/// "True" or "False".
const char* Of(bool value);
/// "(1.0, 2.0, 3.0)"
std::string Of(const Kiln::Vector3& vector, int decimals = 1);
std::string Of(const Kiln::Vector4& vector, int decimals = 1);
/// "RGBA(255, 128, 0, 255)"
std::string Of(const Kiln::Color32& color);

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a number, with blanks around it and a sign allowed.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace TarvanicStudios::Core::Text
