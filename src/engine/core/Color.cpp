/*
 * Converts colours from hex text, to and from hue, saturation and value, and between sRGB-encoded
 * and linear light. Parsing yields nothing on malformed text; the other conversions always give a
 * result. None of them keeps state.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

#include <glm/gtc/color_space.hpp>

namespace Kiln {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // Short forms spend one digit on a channel, long forms two. Alpha stays 1 unless a fourth
    // channel follows.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single digit is divided by 15, so "#F80" and "#FF8800" give the same colour: 8/15
        // equals 136/255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Each channel is the same trapezoid over six hue sectors, shifted by its offset. For hue
        // 1/3, green gets sector 5 and keeps the full value, while red gets 1 and loses all its
        // saturation share.
        const float sector = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vector3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys and black have no hue, and returning here also avoids dividing by zero below.
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

Color Color::Linear() const {
    const Vector3 linear = glm::convertSRGBToLinear(Rgb());
    return {linear.r, linear.g, linear.b, a};
}

Color Color::Encoded() const {
    const Vector3 encoded = glm::convertLinearToSRGB(Rgb());
    return {encoded.r, encoded.g, encoded.b, a};
}

}  // namespace Kiln
