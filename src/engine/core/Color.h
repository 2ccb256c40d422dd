#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Kiln {

/// An sRGB colour with straight alpha, each channel nominally in [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value, each in [0, 1].
    static Color FromHsv(float hue, float saturation, float value);

    Vector3 ToHsv() const;
    /// With the sRGB curve taken off, for lighting.
    Color Linear() const;
    /// The inverse of `Linear`.
    Color Encoded() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector3 Rgb() const { return {r, g, b}; }
    constexpr Vector4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour as four bytes, laid out as a pixel is.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Clamps and rounds each channel.
    static constexpr Color32 From(const Color& color) {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? Clamp01(v) * 255 + 0.5F : 0); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }

    bool operator==(const Color32&) const = default;
};

namespace Colors {
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5F, 0.5F, 0.5F};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 1, 0};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};
}  // namespace Colors

}  // namespace Kiln
